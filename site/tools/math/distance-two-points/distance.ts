import { formatFixed } from "../../kits/numbers";
import type { PointTexts, Points } from "../geometry/points";

/** The Euclidean distance between the points with fixed decimals. */
export function distanceText({ x1, y1, x2, y2 }: Points, decimals: number): string {
  const dx = x2 - x1;
  const dy = y2 - y1;
  return formatFixed(Math.sqrt(dx * dx + dy * dy), decimals);
}

/** "d = √((4−1)² + (6−2)²) = 5.000000", with the coordinates as typed. */
export function distanceFormula(texts: PointTexts, resultText: string): string {
  return `d = √((${texts.x2}−${texts.x1})² + (${texts.y2}−${texts.y1})²) = ${resultText}`;
}
