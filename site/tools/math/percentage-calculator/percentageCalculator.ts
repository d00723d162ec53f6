import { formatFixed, parseFloating } from "../../kits/numbers";

export type PercentageMode = "percentOf" | "shareOf" | "change" | "increase" | "decrease";

interface ModeDefinition {
  readonly label: string;
  readonly firstField: string;
  readonly secondField: string;
  /** The value before rounding, evaluated in the order of operations the mode's label implies. */
  readonly compute: (first: number, second: number) => number;
  /** The formula line from the two fields as typed and the result text. */
  readonly formula: (first: string, second: string, result: string) => string;
}

export const PERCENTAGE_MODES: Readonly<Record<PercentageMode, ModeDefinition>> = {
  percentOf: {
    label: "What is P% of N?",
    firstField: "P (%)",
    secondField: "N",
    compute: (percent, value) => (value * percent) / 100,
    formula: (percent, value, result) => `${value} × ${percent}% = ${result}`,
  },
  shareOf: {
    label: "N₁ is what % of N₂?",
    firstField: "N₁",
    secondField: "N₂",
    compute: (part, whole) => (part / whole) * 100,
    formula: (part, whole, result) => `${part} / ${whole} × 100 = ${result}%`,
  },
  change: {
    label: "% change from N₁ to N₂",
    firstField: "N₁",
    secondField: "N₂",
    compute: (from, to) => ((to - from) / from) * 100,
    formula: (from, to, result) => `((${to} − ${from}) / ${from}) × 100 = ${result}%`,
  },
  increase: {
    label: "N + P% = ?",
    firstField: "N",
    secondField: "P (%)",
    compute: (value, percent) => value * (1 + percent / 100),
    formula: (value, percent, result) => `${value} + ${percent}% = ${result}`,
  },
  decrease: {
    label: "N − P% = ?",
    firstField: "N",
    secondField: "P (%)",
    compute: (value, percent) => value * (1 - percent / 100),
    formula: (value, percent, result) => `${value} − ${percent}% = ${result}`,
  },
};

export const PERCENTAGE_MODE_ORDER: readonly PercentageMode[] = ["percentOf", "shareOf", "change", "increase", "decrease"];

/**
 * The mode's result with `decimals` places; undefined when either field does not hold a number. A zero
 * divisor is not guarded: it gives "Infinity", "-Infinity" or "NaN".
 */
export function calculatePercentage(mode: PercentageMode, firstText: string, secondText: string, decimals: number): string | undefined {
  const first = parseFloating(firstText);
  const second = parseFloating(secondText);
  if (first === undefined || second === undefined) return undefined;
  return formatFixed(PERCENTAGE_MODES[mode].compute(first, second), decimals);
}
