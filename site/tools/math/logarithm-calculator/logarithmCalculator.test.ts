import { expect, it } from "vitest";
import { calculateLogarithm, logarithmFormula } from "./logarithmCalculator";

it.each([
  ["100", "10", 6, "2.000000", "log₍10₎(100) = 2.000000"],
  ["8", "2", 2, "3.00", "log₍2₎(8) = 3.00"],
  ["1", "10", 0, "0", "log₍10₎(1) = 0"],
  ["0.5", "2", 3, "-1.000", "log₍2₎(0.5) = -1.000"],
  ["2", "0.5", 1, "-1.0", "log₍0.5₎(2) = -1.0"],
  ["1e3", "1e1", 6, "3.000000", "log₍1e1₎(1e3) = 3.000000"],
])("log of %s in base %s", (value, base, decimals, result, formula) => {
  expect(calculateLogarithm(value, base, decimals)).toBe(result);
  expect(logarithmFormula(value, base, result)).toBe(formula);
});

it.each([
  ["100", "1"],
  ["100", "0"],
  ["100", "-10"],
  ["0", "10"],
  ["-5", "10"],
  ["", "10"],
  ["100", ""],
  ["Infinity", "10"],
])("does nothing for the number %j in base %j", (value, base) => {
  expect(calculateLogarithm(value, base, 6)).toBeUndefined();
});
