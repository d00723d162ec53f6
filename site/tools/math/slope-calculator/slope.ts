import { formatFixed, shortestNumberText } from "../../kits/numbers";
import type { Points } from "../geometry/points";

export interface SlopeResult {
  readonly slope: string;
  readonly intercept: string;
  readonly angle: string;
  /** "y = 2.000000x − 1.000000", or "x = 3" for a vertical line. */
  readonly equation: string;
}

/** The line through the two points: slope, y-intercept, angle in degrees and equation. */
export function slopeOfLine({ x1, y1, x2, y2 }: Points, decimals: number): SlopeResult {
  if (x1 === x2) {
    return { slope: "∞ (undefined)", intercept: "N/A", angle: "90°", equation: `x = ${shortestNumberText(x1)}` };
  }
  const slope = (y2 - y1) / (x2 - x1);
  const intercept = y1 - slope * x1;
  const angle = (180 * Math.atan(slope)) / Math.PI;
  const sign = intercept >= 0 ? "+" : "−";
  return {
    slope: formatFixed(slope, decimals),
    intercept: formatFixed(intercept, decimals),
    angle: `${formatFixed(angle, decimals)}°`,
    equation: `y = ${formatFixed(slope, decimals)}x ${sign} ${formatFixed(Math.abs(intercept), decimals)}`,
  };
}
