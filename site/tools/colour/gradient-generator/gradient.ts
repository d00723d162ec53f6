// The colours of an even gradient from a start to an end colour, both ends included.

import { leadingIntegerInRange } from "../../kits/numbers";
import { blendColors } from "../colour";

export const GRADIENT_COUNT = { fallback: 10, min: 2, max: 50 } as const;

/** `count` colours from `start` to `end` at equal steps: colour i is the blend at i ÷ (count − 1) × 100 %. */
export function gradientColors(start: string, end: string, count: number): string[] {
  return Array.from({ length: count }, (_, index) => blendColors(start, end, (index / (count - 1)) * 100));
}

/** The typed number of colours: 0 or unreadable gives 10, then 2 to 50. */
export function gradientCount(text: string): number {
  return leadingIntegerInRange(text, GRADIENT_COUNT);
}

/** A left-to-right CSS gradient through the colours in order. */
export function gradientBackground(colors: readonly string[]): string {
  return `linear-gradient(to right, ${colors.join(", ")})`;
}
