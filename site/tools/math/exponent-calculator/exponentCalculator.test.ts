import { expect, it } from "vitest";
import { calculatePower, powerFormula } from "./exponentCalculator";

it.each([
  ["2", "10", 6, "1024.000000", "2^10 = 1024.000000"],
  ["-8", "0.5", 6, "NaN", "-8^0.5 = NaN"],
  ["-2", "3", 0, "-8", "-2^3 = -8"],
  ["2", "-1", 2, "0.50", "2^-1 = 0.50"],
  ["0", "0", 1, "1.0", "0^0 = 1.0"],
  ["0", "-1", 2, "Infinity", "0^-1 = Infinity"],
  ["10", "400", 2, "Infinity", "10^400 = Infinity"],
  ["10", "21", 0, "1e+21", "10^21 = 1e+21"],
])("%s ^ %s", (base, exponent, decimals, result, formula) => {
  expect(calculatePower(base, exponent, decimals)).toBe(result);
  expect(powerFormula(base, exponent, result)).toBe(formula);
});

it.each([
  ["", "2"],
  ["2", ""],
  ["NaN", "2"],
  ["2", "e"],
])("does nothing for %j ^ %j", (base, exponent) => {
  expect(calculatePower(base, exponent, 6)).toBeUndefined();
});
