import type { Shape } from "../geometry/shapeTable";

// Each volume is computed left to right as its formula reads.
export const VOLUME_SHAPES: readonly Shape[] = [
  { name: "Cube", fieldLabels: ["Side"], formula: "s³", compute: (s) => s * s * s },
  {
    name: "Rectangular Prism",
    fieldLabels: ["Length", "Width", "Height"],
    formula: "l × w × h",
    compute: (l, w, h) => l * w * h,
  },
  { name: "Cylinder", fieldLabels: ["Radius", "Height"], formula: "π × r² × h", compute: (r, h) => Math.PI * (r * r) * h },
  { name: "Cone", fieldLabels: ["Radius", "Height"], formula: "⅓ × π × r² × h", compute: (r, h) => (1 / 3) * Math.PI * (r * r) * h },
  { name: "Sphere", fieldLabels: ["Radius"], formula: "⁴⁄₃ × π × r³", compute: (r) => (4 / 3) * Math.PI * (r * r * r) },
  { name: "Hemisphere", fieldLabels: ["Radius"], formula: "⅔ × π × r³", compute: (r) => (2 / 3) * Math.PI * (r * r * r) },
  {
    name: "Pyramid",
    fieldLabels: ["Base Length", "Base Width", "Height"],
    formula: "⅓ × l × w × h",
    compute: (l, w, h) => (1 / 3) * l * w * h,
  },
  {
    name: "Ellipsoid",
    fieldLabels: ["Semi-axis A", "Semi-axis B", "Semi-axis C"],
    formula: "⁴⁄₃ × π × a × b × c",
    compute: (a, b, c) => (4 / 3) * Math.PI * a * b * c,
  },
  {
    name: "Torus",
    fieldLabels: ["Major Radius (R)", "Minor Radius (r)"],
    formula: "2π²Rr²",
    compute: (major, minor) => 2 * (Math.PI * Math.PI) * major * (minor * minor),
  },
];
