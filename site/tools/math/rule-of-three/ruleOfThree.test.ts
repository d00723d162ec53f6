import { expect, it } from "vitest";
import { ruleOfThreeFormula, solveRuleOfThree, type ProportionType } from "./ruleOfThree";

it.each<[string, string, string, ProportionType, number, string | undefined]>([
  ["2", "10", "3", "direct", 2, "15.00"],
  ["4", "6", "8", "inverse", 2, "3.00"],
  ["3", "1", "1", "direct", 10, "0.3333333333"],
  ["3", "2", "1", "direct", 0, "1"],
  // Rounded from the exact binary value, a tie away from zero.
  ["2", "5", "0.5", "direct", 1, "1.3"],
  ["-2", "5", "0.5", "direct", 1, "-1.3"],
  ["2", "10", "0", "direct", 2, "0.00"],
  ["0", "10", "3", "direct", 2, undefined],
  ["0", "10", "3", "inverse", 2, undefined],
  ["4", "6", "0", "inverse", 2, undefined],
  ["", "10", "3", "direct", 2, undefined],
  ["2", "ten", "3", "direct", 2, undefined],
])("A=%s B=%s C=%s %s, %d decimals: X = %s", (a, b, c, type, decimals, x) => {
  expect(solveRuleOfThree(a, b, c, type, decimals)).toBe(x);
});

it("spells out the computation of the type chosen, with the texts as typed", () => {
  expect(ruleOfThreeFormula("direct", "2", "10", "3", "15.00")).toBe("X = (10 × 3) / 2 = 15.00");
  expect(ruleOfThreeFormula("inverse", "4", "6", "8", "3.00")).toBe("X = (4 × 6) / 8 = 3.00");
});
