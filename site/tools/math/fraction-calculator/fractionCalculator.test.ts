import { expect, it } from "vitest";
import type { ArithmeticOperation } from "../arithmetic";
import { calculateFraction, greatestCommonDivisor } from "./fractionCalculator";

const fractions = (n1: string, d1: string, n2: string, d2: string) => ({
  numerator1: n1,
  denominator1: d1,
  numerator2: n2,
  denominator2: d2,
});

it.each<[string, ArithmeticOperation, string, string, string]>([
  ["1/2 + 1/3", "add", "1/2 1/3", "5/6", "0.833333"],
  ["2/4 × 2/1", "multiply", "2/4 2/1", "1/1", "1.000000"],
  ["1/2 − 1/2", "subtract", "1/2 1/2", "0/1", "0.000000"],
  ["1/-2 + 1/2 (zero over a negative denominator)", "add", "1/-2 1/2", "0/1", "0.000000"],
  ["1/2 ÷ -1/3 (signs stay put)", "divide", "1/2 -1/3", "3/-2", "-1.500000"],
  ["-1/2 ÷ -1/3", "divide", "-1/2 -1/3", "-3/-2", "1.500000"],
  ["1/3 − 1/2", "subtract", "1/3 1/2", "-1/6", "-0.166667"],
  ["2.7/4 + 0/1 (leading integers)", "add", "2.7 4 0 1", "1/2", "0.500000"],
  ["1e3/7 × 1/1 (1e3 reads as 1)", "multiply", "1e3 7 1 1", "1/7", "0.142857"],
  ["1/8 + 0/1 (ties away from zero)", "add", "1/16 1/16", "1/8", "0.125000"],
  ["1/2000000 × 1/1 (the double just under the tie)", "multiply", "1 2000000 1 1", "1/2000000", "0.000000"],
])("%s", (_case, operation, inputs, fraction, decimal) => {
  const [n1, d1, n2, d2] = inputs.split(/[ /]/) as [string, string, string, string];
  expect(calculateFraction(fractions(n1, d1, n2, d2), operation)).toEqual({ fraction, decimal });
});

it("reduces exactly where doubles would round", () => {
  // 2^53 + 1 has no double of its own: read as 2^53 it would not reduce by 3. The decimal is a
  // quotient of doubles, exact to their precision only.
  expect(calculateFraction(fractions("9007199254740993", "3", "1", "1"), "multiply")).toEqual({
    fraction: "3002399751580331/1",
    decimal: "3002399751580330.500000",
  });
});

it("works out fractions of integers past the double range", () => {
  const huge = `1${"0".repeat(400)}`;
  expect(calculateFraction(fractions(huge, "3", "1", huge), "multiply")).toEqual({ fraction: "1/3", decimal: "0.333333" });
  expect(calculateFraction(fractions(`-${huge}`, "1", "2", huge), "divide")).toEqual({
    fraction: `-5${"0".repeat(799)}/1`,
    decimal: `-5${"0".repeat(799)}.000000`,
  });
  expect(calculateFraction(fractions("2", huge, "1", "3"), "multiply")?.decimal).toBe("0.000000");
});

it.each<[string, ArithmeticOperation, string, string, string, string]>([
  ["a zero first denominator", "add", "1", "0", "1", "2"],
  ["a zero second denominator", "multiply", "1", "2", "1", "0"],
  ["division by a zero fraction", "divide", "1", "2", "0", "5"],
  ["an empty field", "add", "1", "2", "", "3"],
  ["a field without leading digits", "add", "1", "2", ".5", "3"],
])("does nothing for %s", (_case, operation, n1, d1, n2, d2) => {
  expect(calculateFraction(fractions(n1, d1, n2, d2), operation)).toBeUndefined();
});

it.each([
  [12n, 18n, 6n],
  [0n, 7n, 7n],
  [7n, 0n, 7n],
  [17n, 5n, 1n],
])("gcd(%i, %i) = %i", (a, b, divisor) => {
  expect(greatestCommonDivisor(a, b)).toBe(divisor);
});
