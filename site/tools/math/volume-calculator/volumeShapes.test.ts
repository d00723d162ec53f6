import { expect, it } from "vitest";
import { shapeResult } from "../geometry/shapeTable";
import { VOLUME_SHAPES } from "./volumeShapes";

it("lists the shapes in order with their fields and formulas", () => {
  expect(VOLUME_SHAPES.map((shape) => [shape.name, shape.fieldLabels.join(" | "), shape.formula])).toEqual([
    ["Cube", "Side", "s³"],
    ["Rectangular Prism", "Length | Width | Height", "l × w × h"],
    ["Cylinder", "Radius | Height", "π × r² × h"],
    ["Cone", "Radius | Height", "⅓ × π × r² × h"],
    ["Sphere", "Radius", "⁴⁄₃ × π × r³"],
    ["Hemisphere", "Radius", "⅔ × π × r³"],
    ["Pyramid", "Base Length | Base Width | Height", "⅓ × l × w × h"],
    ["Ellipsoid", "Semi-axis A | Semi-axis B | Semi-axis C", "⁴⁄₃ × π × a × b × c"],
    ["Torus", "Major Radius (R) | Minor Radius (r)", "2π²Rr²"],
  ]);
});

it.each<[string, string[], string]>([
  ["Cube", ["3"], "27.0000"],
  ["Rectangular Prism", ["2", "3", "4"], "24.0000"],
  ["Cylinder", ["1", "2"], "6.2832"],
  ["Cone", ["3", "1"], "9.4248"],
  ["Sphere", ["1"], "4.1888"],
  ["Hemisphere", ["1"], "2.0944"],
  ["Pyramid", ["3", "4", "5"], "20.0000"],
  ["Ellipsoid", ["1", "2", "3"], "25.1327"],
  ["Torus", ["2", "1"], "39.4784"],
])("%s of %j: %s", (name, texts, volume) => {
  const shape = VOLUME_SHAPES.find((candidate) => candidate.name === name)!;
  expect(shapeResult("Volume", shape, texts, 4)?.valueText).toBe(volume);
});
