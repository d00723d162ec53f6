import type { Shape } from "../geometry/shapeTable";

// Each area is computed left to right as its formula reads.
export const AREA_SHAPES: readonly Shape[] = [
  { name: "Triangle", fieldLabels: ["Base", "Height"], formula: "½ × base × height", compute: (base, height) => 0.5 * base * height },
  { name: "Square", fieldLabels: ["Side"], formula: "side²", compute: (side) => side * side },
  { name: "Rectangle", fieldLabels: ["Length", "Width"], formula: "length × width", compute: (length, width) => length * width },
  { name: "Rhombus", fieldLabels: ["Diagonal 1", "Diagonal 2"], formula: "½ × d₁ × d₂", compute: (d1, d2) => 0.5 * d1 * d2 },
  { name: "Parallelogram", fieldLabels: ["Base", "Height"], formula: "base × height", compute: (base, height) => base * height },
  { name: "Trapezoid", fieldLabels: ["Side A", "Side B", "Height"], formula: "½ × (a + b) × h", compute: (a, b, h) => 0.5 * (a + b) * h },
  { name: "Circle", fieldLabels: ["Radius"], formula: "π × r²", compute: (r) => Math.PI * (r * r) },
  { name: "Ellipse", fieldLabels: ["Semi-axis A", "Semi-axis B"], formula: "π × a × b", compute: (a, b) => Math.PI * a * b },
  {
    name: "Sector",
    fieldLabels: ["Radius", "Angle (degrees)"],
    formula: "(θ/360) × π × r²",
    compute: (r, angle) => (angle / 360) * Math.PI * (r * r),
  },
];
