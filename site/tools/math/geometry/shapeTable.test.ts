import { expect, it } from "vitest";
import { shapeResult, slotCount, type Shape } from "./shapeTable";

const rectangle: Shape = { name: "Rectangle", fieldLabels: ["Length", "Width"], formula: "length × width", compute: (l, w) => l * w };
const cube: Shape = { name: "Cube", fieldLabels: ["Side"], formula: "s³", compute: (s) => s * s * s };

it("labels the result with the quantity and shape and spells out the formula", () => {
  expect(shapeResult("Area", rectangle, ["2", "3", "9"], 2)).toEqual({
    label: "Area (Rectangle)",
    valueText: "6.00",
    formulaLine: "Formula: length × width",
  });
});

it("reads only the slots the shape uses, each as a whole number text", () => {
  expect(shapeResult("Volume", cube, ["2", "junk", ""], 1)?.valueText).toBe("8.0");
  expect(shapeResult("Volume", cube, [" 1e1 "], 0)?.valueText).toBe("1000");
});

it.each([[["2", ""]], [["2"]], [["", "3"]], [["2", "3x"]], [["2", "Infinity"]], [["1e400", "1"]]])(
  "gives no result while a used slot is not a number: %j",
  (texts) => {
    expect(shapeResult("Area", rectangle, texts, 4)).toBeUndefined();
  },
);

it("keeps as many slots as the shape with the most fields", () => {
  expect(slotCount([cube, rectangle])).toBe(2);
});
