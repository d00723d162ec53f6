import { expect, it } from "vitest";
import { checkProportion, proportionVerdict } from "./proportions";

it.each<[string[], boolean, string, string]>([
  [["1", "2", "2", "4"], true, "0.500000", "0.500000"],
  [["1", "3", "2", "5"], false, "0.333333", "0.400000"],
  [["-3", "4", "6", "-8"], true, "-0.750000", "-0.750000"],
  [["0", "5", "0", "-2"], true, "0.000000", "0.000000"],
  // Ratios closer than 1e-10 count as equal.
  [["0.30000000000000004", "1", "0.3", "1"], true, "0.300000", "0.300000"],
  [["1", "3", "1.0000000001", "3"], true, "0.333333", "0.333333"],
  [["1", "1", "1.0000000002", "1"], false, "1.000000", "1.000000"],
  [["1e3", "2", "500", "1"], true, "500.000000", "500.000000"],
])("%j proportional: %s", (texts, proportional, firstRatio, secondRatio) => {
  const [a, b, c, d] = texts as [string, string, string, string];
  expect(checkProportion(a, b, c, d)).toEqual({ proportional, firstRatio, secondRatio });
});

it.each<[string, string, string, string]>([
  ["1", "0", "2", "4"],
  ["1", "2", "2", "0"],
  ["", "2", "2", "4"],
  ["1", "2", "abc", "4"],
  ["1", "2", "2", "4x"],
])("A=%s B=%s C=%s D=%s gives no result", (a, b, c, d) => {
  expect(checkProportion(a, b, c, d)).toBeUndefined();
});

it("states the verdict", () => {
  expect(proportionVerdict(true)).toBe("✓ Proportional");
  expect(proportionVerdict(false)).toBe("✗ Not Proportional");
});
