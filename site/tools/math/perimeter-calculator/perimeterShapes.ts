import type { Shape } from "../geometry/shapeTable";

export const PERIMETER_SHAPES: readonly Shape[] = [
  { name: "Triangle", fieldLabels: ["Side A", "Side B", "Side C"], formula: "a + b + c", compute: (a, b, c) => a + b + c },
  { name: "Square", fieldLabels: ["Side"], formula: "4 × s", compute: (s) => 4 * s },
  { name: "Rectangle", fieldLabels: ["Length", "Width"], formula: "2 × (l + w)", compute: (l, w) => 2 * (l + w) },
  { name: "Parallelogram", fieldLabels: ["Side A", "Side B"], formula: "2 × (a + b)", compute: (a, b) => 2 * (a + b) },
  {
    name: "Trapezoid",
    fieldLabels: ["Side A", "Side B", "Side C", "Side D"],
    formula: "a + b + c + d",
    compute: (a, b, c, d) => a + b + c + d,
  },
  { name: "Circle", fieldLabels: ["Radius"], formula: "2πr", compute: (r) => 2 * Math.PI * r },
  {
    // Ramanujan's first approximation.
    name: "Ellipse",
    fieldLabels: ["Semi-axis A", "Semi-axis B"],
    formula: "π(3(a+b) − √((3a+b)(a+3b)))",
    compute: (a, b) => Math.PI * (3 * (a + b) - Math.sqrt((3 * a + b) * (a + 3 * b))),
  },
  { name: "Rhombus", fieldLabels: ["Side"], formula: "4 × s", compute: (s) => 4 * s },
];
