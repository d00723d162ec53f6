import { expect, it } from "vitest";
import { distanceFormula, distanceText } from "./distance";

it.each<[[number, number, number, number], number, string]>([
  [[1, 2, 4, 6], 6, "5.000000"],
  [[4, 6, 1, 2], 6, "5.000000"],
  [[0, 0, 1, 1], 4, "1.4142"],
  [[-1.5, 2, -1.5, 2], 2, "0.00"],
  [[0, 0, 1, 2], 0, "2"],
])("distance of %j with %d decimals is %s", ([x1, y1, x2, y2], decimals, text) => {
  expect(distanceText({ x1, y1, x2, y2 }, decimals)).toBe(text);
});

it("writes the formula with the coordinates as typed and no spaces around the minus signs", () => {
  expect(distanceFormula({ x1: "1", y1: "2", x2: "4", y2: "6" }, "5.000000")).toBe("d = √((4−1)² + (6−2)²) = 5.000000");
  expect(distanceFormula({ x1: "-1.50", y1: "1e1", x2: "", y2: "3" }, "7.00")).toBe("d = √((−-1.50)² + (3−1e1)²) = 7.00");
});
