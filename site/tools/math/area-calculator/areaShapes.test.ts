import { expect, it } from "vitest";
import { shapeResult } from "../geometry/shapeTable";
import { AREA_SHAPES } from "./areaShapes";

const shapeNamed = (name: string) => AREA_SHAPES.find((shape) => shape.name === name)!;

it("lists the shapes in order with their fields and formulas", () => {
  expect(AREA_SHAPES.map((shape) => [shape.name, shape.fieldLabels.join(" | "), shape.formula])).toEqual([
    ["Triangle", "Base | Height", "½ × base × height"],
    ["Square", "Side", "side²"],
    ["Rectangle", "Length | Width", "length × width"],
    ["Rhombus", "Diagonal 1 | Diagonal 2", "½ × d₁ × d₂"],
    ["Parallelogram", "Base | Height", "base × height"],
    ["Trapezoid", "Side A | Side B | Height", "½ × (a + b) × h"],
    ["Circle", "Radius", "π × r²"],
    ["Ellipse", "Semi-axis A | Semi-axis B", "π × a × b"],
    ["Sector", "Radius | Angle (degrees)", "(θ/360) × π × r²"],
  ]);
});

it.each<[string, string[], number, string]>([
  ["Triangle", ["3", "4"], 4, "6.0000"],
  ["Square", ["3", "", ""], 4, "9.0000"],
  ["Rectangle", ["2.5", "4"], 4, "10.0000"],
  ["Rhombus", ["6", "8"], 4, "24.0000"],
  ["Parallelogram", ["5", "2"], 4, "10.0000"],
  ["Trapezoid", ["3", "5", "2"], 4, "8.0000"],
  ["Circle", ["1"], 4, "3.1416"],
  ["Circle", ["1"], 10, "3.1415926536"],
  ["Circle", ["1"], 0, "3"],
  ["Ellipse", ["2", "3"], 4, "18.8496"],
  ["Sector", ["2", "90"], 4, "3.1416"],
  // Signs are not checked.
  ["Triangle", ["-3", "4"], 2, "-6.00"],
  ["Circle", ["0"], 4, "0.0000"],
])("%s of %j with %d decimals: %s", (name, texts, decimals, area) => {
  expect(shapeResult("Area", shapeNamed(name), texts, decimals)?.valueText).toBe(area);
});
