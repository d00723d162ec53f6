import { formatFixed } from "../../kits/numbers";
import type { PointTexts, Points } from "../geometry/points";

export interface Midpoint {
  readonly xText: string;
  readonly yText: string;
}

/** Each coordinate of the midpoint with fixed decimals. */
export function midpoint({ x1, y1, x2, y2 }: Points, decimals: number): Midpoint {
  return { xText: formatFixed((x1 + x2) / 2, decimals), yText: formatFixed((y1 + y2) / 2, decimals) };
}

/** "M = ((1 + 4)/2, (2 + 7)/2) = (2.5000, 4.5000)", with the coordinates as typed. */
export function midpointFormula(texts: PointTexts, { xText, yText }: Midpoint): string {
  return `M = ((${texts.x1} + ${texts.x2})/2, (${texts.y1} + ${texts.y2})/2) = (${xText}, ${yText})`;
}
