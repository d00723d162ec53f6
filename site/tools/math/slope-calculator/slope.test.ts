import { expect, it } from "vitest";
import { slopeOfLine } from "./slope";

it.each<[string, [number, number, number, number], number, ReturnType<typeof slopeOfLine>]>([
  [
    "a rising line below the origin",
    [0, -1, 1, 1],
    6,
    { slope: "2.000000", intercept: "-1.000000", angle: "63.434949°", equation: "y = 2.000000x − 1.000000" },
  ],
  [
    "a falling line above the origin",
    [0, 3, 2, 2],
    2,
    { slope: "-0.50", intercept: "3.00", angle: "-26.57°", equation: "y = -0.50x + 3.00" },
  ],
  ["a horizontal line through the origin", [-2, 0, 5, 0], 1, { slope: "0.0", intercept: "0.0", angle: "0.0°", equation: "y = 0.0x + 0.0" }],
  ["a vertical line", [3, 1, 3, 5], 6, { slope: "∞ (undefined)", intercept: "N/A", angle: "90°", equation: "x = 3" }],
  ["a vertical line at a fraction", [-0.25, 1, -0.25, 1], 6, { slope: "∞ (undefined)", intercept: "N/A", angle: "90°", equation: "x = -0.25" }],
])("%s", (_, [x1, y1, x2, y2], decimals, result) => {
  expect(slopeOfLine({ x1, y1, x2, y2 }, decimals)).toEqual(result);
});
