import { expect, it } from "vitest";
import { convertAngle, type ConversionMode } from "./angleConversion";

it.each<[ConversionMode, number, number, string]>([
  ["toDeg", 3.141592653589793, 6, "180.000000"],
  ["toDeg", 1, 4, "57.2958"],
  ["toDeg", -Math.PI / 2, 0, "-90"],
  ["toRad", 180, 6, "3.141593"],
  ["toRad", 90, 10, "1.5707963268"],
  ["toRad", 0, 2, "0.00"],
])("%s of %d with %d decimals is %s", (mode, value, decimals, text) => {
  expect(convertAngle(mode, value, decimals)).toBe(text);
});
