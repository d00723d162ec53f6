import { formatFixed } from "../../kits/numbers";

export type AngleUnit = "degrees" | "radians";

export interface TrigonometryCell {
  /** "sin", "cos", "tan", "csc", "sec" or "cot" */
  readonly label: string;
  readonly valueText: string;
}

const INFINITY = "∞";
/** A tangent beyond this is taken as infinite. */
const TANGENT_LIMIT = 1e10;
/** A sine, cosine or tangent below this is taken as zero when it is divided by. */
const ZERO_LIMIT = 1e-10;

/** The six functions of the angle in order; "∞" (without a sign) where a value is taken as infinite. */
export function trigonometryCells(angle: number, unit: AngleUnit, decimals: number): TrigonometryCell[] {
  const radians = unit === "degrees" ? (angle * Math.PI) / 180 : angle;
  const sine = Math.sin(radians);
  const cosine = Math.cos(radians);
  const tangent = Math.tan(radians);
  const fixed = (value: number) => formatFixed(value, decimals);
  const reciprocal = (value: number) => (Math.abs(value) < ZERO_LIMIT ? INFINITY : fixed(1 / value));
  return [
    { label: "sin", valueText: fixed(sine) },
    { label: "cos", valueText: fixed(cosine) },
    { label: "tan", valueText: Math.abs(tangent) > TANGENT_LIMIT ? INFINITY : fixed(tangent) },
    { label: "csc", valueText: reciprocal(sine) },
    { label: "sec", valueText: reciprocal(cosine) },
    { label: "cot", valueText: reciprocal(tangent) },
  ];
}
