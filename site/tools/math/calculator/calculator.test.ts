import { describe, expect, it } from "vitest";
import type { ArithmeticOperation } from "../arithmetic";
import { calculate, calculatorFormula } from "./calculator";

describe("calculate", () => {
  it.each<[string, string, ArithmeticOperation, number, string]>([
    ["1", "3", "divide", 2, "0.33"],
    ["2.5", "0", "add", 0, "3"],
    ["-2.5", "0", "add", 0, "-3"],
    ["0.125", "0", "add", 2, "0.13"],
    ["1.005", "0", "add", 2, "1.00"],
    ["0.1", "0.2", "add", 10, "0.3000000000"],
    ["7", "10", "subtract", 2, "-3.00"],
    ["1e5", "3", "multiply", 0, "300000"],
    ["1e300", "1e300", "multiply", 2, "Infinity"],
    ["1e20", "10", "multiply", 2, "1e+21"],
    ["-0", "0", "multiply", 2, "0.00"],
    [" 4 ", "2", "divide", 1, "2.0"],
  ])("%s and %s, %s, %i decimals → %s", (a, b, operation, decimals, expected) => {
    expect(calculate(a, b, operation, decimals)).toBe(expected);
  });

  it.each([
    ["5", "0"],
    ["0", "0"],
    ["5", "-0"],
  ])("dividing %s by %s gives the error text", (a, b) => {
    expect(calculate(a, b, "divide", 2)).toBe("Error: Division by zero");
  });

  it.each([
    ["1", ""],
    ["", "1"],
    ["NaN", "1"],
    ["Infinity", "1"],
    ["1", "-"],
    ["1", "1e999"],
    ["1,5", "1"],
  ])("does nothing for %j and %j", (a, b) => {
    expect(calculate(a, b, "add", 2)).toBeUndefined();
  });

  it("clamps any decimal count instead of throwing", () => {
    expect(calculate("1", "3", "divide", 500)).toHaveLength(102);
    expect(calculate("1", "3", "divide", -1)).toBe("0");
    expect(calculate("1", "3", "divide", Number.NaN)).toBe("0");
  });
});

describe("calculatorFormula", () => {
  it.each<[string, string, ArithmeticOperation, string, string]>([
    ["1", "3", "divide", "0.33", "1 ÷ 3 = 0.33"],
    ["5", "0", "divide", "Error: Division by zero", "5 ÷ 0 = Error: Division by zero"],
    ["1e2", "-.5", "subtract", "100.50", "1e2 − -.5 = 100.50"],
    ["2", "3", "multiply", "6.00", "2 × 3 = 6.00"],
    ["2", "3", "add", "5.00", "2 + 3 = 5.00"],
  ])("%s %s %s", (a, b, operation, result, expected) => {
    expect(calculatorFormula(a, b, operation, result)).toBe(expected);
  });
});
