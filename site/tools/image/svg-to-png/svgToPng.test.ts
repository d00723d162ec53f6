import { expect, it } from "vitest";
import { pngFileName, scaledSize } from "./svgToPng";

it.each<[string, string]>([
  ["logo.svg", "logo_converted.png"],
  ["icon.svg.svg", "icon.svg_converted.png"],
  ["my.svg-icons.svg", "my-icons.svg_converted.png"],
  ["LOGO.SVG", "LOGO.SVG_converted.png"],
  ["drawing", "drawing_converted.png"],
])("%s is saved as %s", (source, saved) => {
  expect(pngFileName(source)).toBe(saved);
});

it("multiplies both sides by the scale", () => {
  expect(scaledSize(120, 80, 2)).toEqual({ width: 240, height: 160 });
  expect(scaledSize(33.5, 10.25, 10)).toEqual({ width: 335, height: 103 });
});
