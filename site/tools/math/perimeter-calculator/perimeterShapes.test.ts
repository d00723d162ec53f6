import { expect, it } from "vitest";
import { shapeResult } from "../geometry/shapeTable";
import { PERIMETER_SHAPES } from "./perimeterShapes";

it("lists the shapes in order with their fields and formulas", () => {
  expect(PERIMETER_SHAPES.map((shape) => [shape.name, shape.fieldLabels.join(" | "), shape.formula])).toEqual([
    ["Triangle", "Side A | Side B | Side C", "a + b + c"],
    ["Square", "Side", "4 × s"],
    ["Rectangle", "Length | Width", "2 × (l + w)"],
    ["Parallelogram", "Side A | Side B", "2 × (a + b)"],
    ["Trapezoid", "Side A | Side B | Side C | Side D", "a + b + c + d"],
    ["Circle", "Radius", "2πr"],
    ["Ellipse", "Semi-axis A | Semi-axis B", "π(3(a+b) − √((3a+b)(a+3b)))"],
    ["Rhombus", "Side", "4 × s"],
  ]);
});

it.each<[string, string[], string]>([
  ["Triangle", ["3", "4", "5"], "12.0000"],
  ["Square", ["2.5"], "10.0000"],
  ["Rectangle", ["2", "3"], "10.0000"],
  ["Parallelogram", ["2", "3.5"], "11.0000"],
  ["Trapezoid", ["1", "2", "3", "4"], "10.0000"],
  ["Circle", ["1"], "6.2832"],
  // With equal semi-axes the approximation is the circle's circumference.
  ["Ellipse", ["1", "1"], "6.2832"],
  ["Ellipse", ["3", "1"], "13.3644"],
  ["Rhombus", ["2"], "8.0000"],
])("%s of %j: %s", (name, texts, perimeter) => {
  const shape = PERIMETER_SHAPES.find((candidate) => candidate.name === name)!;
  expect(shapeResult("Perimeter", shape, texts, 4)?.valueText).toBe(perimeter);
});
