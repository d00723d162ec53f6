import { expect, it } from "vitest";
import { calculatePercentage, PERCENTAGE_MODES, type PercentageMode } from "./percentageCalculator";

it.each<[PercentageMode, string, string, number, string, string]>([
  ["percentOf", "15", "200", 2, "30.00", "200 × 15% = 30.00"],
  ["shareOf", "1", "3", 4, "33.3333", "1 / 3 × 100 = 33.3333%"],
  ["change", "50", "75", 2, "50.00", "((75 − 50) / 50) × 100 = 50.00%"],
  ["change", "80", "20", 1, "-75.0", "((20 − 80) / 80) × 100 = -75.0%"],
  ["increase", "200", "15", 2, "230.00", "200 + 15% = 230.00"],
  ["decrease", "200", "15", 0, "170", "200 − 15% = 170"],
  // No mode guards against a zero divisor.
  ["shareOf", "5", "0", 2, "Infinity", "5 / 0 × 100 = Infinity%"],
  ["shareOf", "-5", "0", 2, "-Infinity", "-5 / 0 × 100 = -Infinity%"],
  ["change", "0", "0", 2, "NaN", "((0 − 0) / 0) × 100 = NaN%"],
])("%s of %s and %s with %i decimals", (mode, first, second, decimals, result, formula) => {
  expect(calculatePercentage(mode, first, second, decimals)).toBe(result);
  expect(PERCENTAGE_MODES[mode].formula(first, second, result)).toBe(formula);
});

it("evaluates each mode in the order its formula is written", () => {
  // (N × P) / 100 rather than N × (P / 100): 7 × 0.07 would print 0.49000000000000005.
  expect(calculatePercentage("percentOf", "7", "7", 17)).toBe((49 / 100).toFixed(17));
  // (N₁ / N₂) × 100 rather than N₁ × 100 / N₂.
  expect(calculatePercentage("shareOf", "1", "3", 17)).toBe(((1 / 3) * 100).toFixed(17));
});

it.each([
  ["", "5"],
  ["5", ""],
  ["abc", "5"],
  ["5", "Infinity"],
])("does nothing for %j and %j", (first, second) => {
  expect(calculatePercentage("percentOf", first, second, 2)).toBeUndefined();
});

it("labels the fields of each mode", () => {
  expect(Object.values(PERCENTAGE_MODES).map((mode) => [mode.label, mode.firstField, mode.secondField])).toEqual([
    ["What is P% of N?", "P (%)", "N"],
    ["N₁ is what % of N₂?", "N₁", "N₂"],
    ["% change from N₁ to N₂", "N₁", "N₂"],
    ["N + P% = ?", "N", "P (%)"],
    ["N − P% = ?", "N", "P (%)"],
  ]);
});
