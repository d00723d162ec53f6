import { expect, it } from "vitest";
import { lcmFormula, lcmText } from "./lcm";

it.each<[string, string, string | undefined]>([
  ["4", "6", "12"],
  ["-4", "6", "12"],
  ["-4", "-6", "12"],
  ["7", "7", "7"],
  ["21", "6", "42"],
  ["4.9", "6", "12"],
  ["0", "5", undefined],
  ["5", "0", undefined],
  ["", "5", undefined],
  ["x", "5", undefined],
  ["9".repeat(400), "5", undefined],
  // Shortest form, the exponent form from 1e21 on.
  ["100000000000000000000", "3", "300000000000000000000"],
  ["1000000000000000000000", "3", "3e+21"],
  // The product overflows a double; the multiple does not.
  [`1${"0".repeat(200)}`, `1${"0".repeat(200)}`, "1e+200"],
])("LCM(%s, %s) = %s", (a, b, result) => {
  expect(lcmText(a, b)).toBe(result);
});

it("spells out the computation with the texts as typed", () => {
  expect(lcmFormula("-4", "6", "12")).toBe("LCM(-4, 6) = |-4 × 6| / GCD(-4, 6) = 12");
});
