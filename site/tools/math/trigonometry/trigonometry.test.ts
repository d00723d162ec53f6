import { expect, it } from "vitest";
import { trigonometryCells, type AngleUnit } from "./trigonometry";

// sin, cos, tan, csc, sec, cot
it.each<[number, AngleUnit, number, string[]]>([
  [90, "degrees", 6, ["1.000000", "0.000000", "∞", "1.000000", "∞", "0.000000"]],
  [0, "degrees", 6, ["0.000000", "1.000000", "0.000000", "∞", "1.000000", "∞"]],
  [180, "degrees", 6, ["0.000000", "-1.000000", "-0.000000", "∞", "-1.000000", "∞"]],
  [-90, "degrees", 6, ["-1.000000", "0.000000", "∞", "-1.000000", "∞", "-0.000000"]],
  [45, "degrees", 4, ["0.7071", "0.7071", "1.0000", "1.4142", "1.4142", "1.0000"]],
  [30, "degrees", 2, ["0.50", "0.87", "0.58", "2.00", "1.15", "1.73"]],
  [Math.PI / 2, "radians", 6, ["1.000000", "0.000000", "∞", "1.000000", "∞", "0.000000"]],
  [1, "radians", 3, ["0.841", "0.540", "1.557", "1.188", "1.851", "0.642"]],
])("%d %s with %d decimals", (angle, unit, decimals, values) => {
  const cells = trigonometryCells(angle, unit, decimals);
  expect(cells.map((cell) => cell.label)).toEqual(["sin", "cos", "tan", "csc", "sec", "cot"]);
  expect(cells.map((cell) => cell.valueText)).toEqual(values);
});
