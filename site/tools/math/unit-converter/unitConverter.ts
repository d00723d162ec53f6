import { exponentText, groupDigits, parseFloating, significantDigitsText } from "../../kits/numbers";
import { UNIT_CATEGORIES, type Unit, type UnitCategory } from "./unitTable";

export interface ConverterState {
  readonly categoryKey: string;
  readonly valueText: string;
  readonly fromKey: string;
  readonly toKey: string;
}

/** The category with the key; the first category for an unknown key. */
export function categoryByKey(key: string): UnitCategory {
  return UNIT_CATEGORIES.find((category) => category.key === key) ?? UNIT_CATEGORIES[0]!;
}

/** The state a category starts in: value "1", From its first unit, To its second. */
export function freshState(categoryKey: string): ConverterState {
  const category = categoryByKey(categoryKey);
  return { categoryKey: category.key, valueText: "1", fromKey: category.units[0]!.key, toKey: category.units[1]!.key };
}

function unitByKey(category: UnitCategory, key: string): Unit | undefined {
  return category.units.find((unit) => unit.key === key);
}

/** The value in `fromKey` units converted to `toKey` units through the category's base; 0 for a unit not in the category. */
export function convert(category: UnitCategory, value: number, fromKey: string, toKey: string): number {
  const from = unitByKey(category, fromKey);
  const to = unitByKey(category, toKey);
  if (from === undefined || to === undefined) return 0;
  return to.fromBase(from.toBase(value));
}

const GROUPED_LIMIT = 1e15;
const SMALLEST_PLAIN = 1e-6;

/**
 * How the converter writes a number: "0" for zero of either sign; a whole double below 10^15 grouped
 * with commas (1,609,344); 11 significant digits in exponent form from 10^15 on and below 10^-6
 * (6.2137119224e-7); otherwise 15 significant digits as the shortest plain decimal (0.0393700787401575).
 */
export function numberText(value: number): string {
  if (value === 0) return "0";
  const magnitude = Math.abs(value);
  if (Number.isInteger(value) && magnitude < GROUPED_LIMIT) return groupDigits(String(value));
  if (magnitude >= GROUPED_LIMIT || magnitude < SMALLEST_PLAIN) return exponentText(value, 11);
  return significantDigitsText(value, 15);
}

export interface ConversionRow {
  readonly unitLabel: string;
  readonly valueText: string;
}

export interface ConversionView {
  /** "1 Millimeter (mm) = 0.1 Centimeter (cm)" */
  readonly resultLine: string;
  /** "All Conversions from 1 Millimeter (mm)" */
  readonly tableHeading: string;
  /** Every unit of the category but the From unit, in table order. */
  readonly rows: readonly ConversionRow[];
}

/** What the result panels show; undefined (panels hidden) while the value text is empty or not a number. */
export function conversionView(state: ConverterState): ConversionView | undefined {
  const value = parseFloating(state.valueText);
  if (value === undefined) return undefined;
  const category = categoryByKey(state.categoryKey);
  const fromLabel = unitByKey(category, state.fromKey)?.label ?? "";
  const toLabel = unitByKey(category, state.toKey)?.label ?? "";
  const valueText = numberText(value);
  const result = convert(category, value, state.fromKey, state.toKey);
  return {
    resultLine: `${valueText} ${fromLabel} = ${numberText(result)} ${toLabel}`,
    tableHeading: `All Conversions from ${valueText} ${fromLabel}`,
    rows: category.units
      .filter((unit) => unit.key !== state.fromKey)
      .map((unit) => ({ unitLabel: unit.label, valueText: numberText(convert(category, value, state.fromKey, unit.key)) })),
  };
}
