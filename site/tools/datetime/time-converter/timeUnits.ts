import { parseFloating, significantDigitsText } from "../../kits/numbers";

export type TimeUnit = "seconds" | "minutes" | "hours" | "days" | "weeks";

export interface TimeUnitOption {
  readonly value: TimeUnit;
  readonly label: string;
  readonly seconds: number;
}

export const TIME_UNITS: readonly TimeUnitOption[] = [
  { value: "seconds", label: "Seconds", seconds: 1 },
  { value: "minutes", label: "Minutes", seconds: 60 },
  { value: "hours", label: "Hours", seconds: 3600 },
  { value: "days", label: "Days", seconds: 86_400 },
  { value: "weeks", label: "Weeks", seconds: 604_800 },
];

/** Shown where a conversion leaves the range of numbers (1e308 weeks in seconds). */
export const OUT_OF_RANGE_TEXT = "—";

/**
 * A whole number with English digit grouping ("1,440"); any other value to 12 significant digits, as the
 * shortest decimal that reads back as that ("0.0416666666667"), in exponent form below 10^-6.
 */
export function timeUnitNumberText(value: number): string {
  if (!Number.isFinite(value)) return OUT_OF_RANGE_TEXT;
  // -0 reads as 0.
  if (Number.isInteger(value)) return (value + 0).toLocaleString("en-US", { maximumFractionDigits: 0 });
  return significantDigitsText(value, 12);
}

export interface TimeUnitRow {
  readonly label: string;
  readonly valueText: string;
}

export interface TimeUnitConversion {
  /** "1 Hours = 60 Minutes" */
  readonly resultLine: string;
  /** Every unit but the From unit, in list order. */
  readonly rows: readonly TimeUnitRow[];
}

function unitOf(unit: TimeUnit): TimeUnitOption {
  return TIME_UNITS.find((option) => option.value === unit)!;
}

/** The value in the To unit and in every other unit; undefined while the value does not parse. */
export function convertTimeUnits(valueText: string, from: TimeUnit, to: TimeUnit): TimeUnitConversion | undefined {
  const value = parseFloating(valueText);
  if (value === undefined) return undefined;
  const fromUnit = unitOf(from);
  const toUnit = unitOf(to);
  const inUnit = (unit: TimeUnitOption) => timeUnitNumberText((value * fromUnit.seconds) / unit.seconds);
  return {
    resultLine: `${valueText} ${fromUnit.label} = ${inUnit(toUnit)} ${toUnit.label}`,
    rows: TIME_UNITS.filter((unit) => unit.value !== from).map((unit) => ({ label: unit.label, valueText: inUnit(unit) })),
  };
}
