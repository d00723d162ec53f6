// Independent random colours for the Random Color Generator.

import { leadingIntegerInRange } from "../../kits/numbers";
import type { RandomSource } from "../../kits/random";
import { randomHex } from "../colour";

export const RANDOM_COLOR_COUNT = { fallback: 6, min: 1, max: 50 } as const;

/** The typed number of colours (0 or unreadable gives 6, then 1 to 50), each from #000000 to #fffffe. */
export function randomColors(countText: string, random: RandomSource = Math.random): string[] {
  return Array.from({ length: leadingIntegerInRange(countText, RANDOM_COLOR_COUNT) }, () => randomHex(random));
}
