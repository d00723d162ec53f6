import { expect, it } from "vitest";
import { midpoint, midpointFormula } from "./midpoint";

it.each<[[number, number, number, number], number, string, string]>([
  [[1, 2, 4, 7], 4, "2.5000", "4.5000"],
  [[-3, 5, 3, -5], 2, "0.00", "0.00"],
  [[0.1, 0, 0.2, 1], 10, "0.1500000000", "0.5000000000"],
  [[2, 2, 3, 2], 0, "3", "2"],
])("midpoint of %j with %d decimals is (%s, %s)", ([x1, y1, x2, y2], decimals, xText, yText) => {
  expect(midpoint({ x1, y1, x2, y2 }, decimals)).toEqual({ xText, yText });
});

it("writes the formula with the coordinates as typed", () => {
  expect(midpointFormula({ x1: "1", y1: "2", x2: "4", y2: "7" }, { xText: "2.5000", yText: "4.5000" })).toBe(
    "M = ((1 + 4)/2, (2 + 7)/2) = (2.5000, 4.5000)",
  );
});
