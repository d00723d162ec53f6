import { leadingIntegerInRange } from "../../kits/numbers";
import { pickIndex, type RandomSource } from "../../kits/random";

/** The animation shows a new option every 80 ms and makes the real selection on the 15th beat. */
export const CHOICE_BEAT_MS = 80;
export const CHOICE_BEATS = 15;

export const MAX_PICKS = 10;

/** "Number of picks (1–10)": the leading integer, 1 when 0 or unreadable, clamped to 1–10. */
export function readPickCount(text: string): number {
  return leadingIntegerInRange(text, { fallback: 1, min: 1, max: MAX_PICKS });
}

/**
 * Picks `picks` entries from a copy of the options, stopping early when the copy runs out. Without
 * duplicates each picked entry leaves the copy, so no line is picked twice.
 */
export function selectEntries(
  options: readonly string[],
  picks: number,
  allowDuplicates: boolean,
  random: RandomSource = Math.random,
): string[] {
  const pool = [...options];
  const selection: string[] = [];
  while (selection.length < picks && pool.length > 0) {
    const index = pickIndex(pool.length, random);
    selection.push(pool[index]!);
    if (!allowDuplicates) pool.splice(index, 1);
  }
  return selection;
}

export interface OptionChip {
  readonly text: string;
  readonly selected: boolean;
}

/** Every option as a chip, marked when its text is among the selected entries (so equal lines all are). */
export function optionChips(options: readonly string[], selection: readonly string[]): OptionChip[] {
  const selectedTexts = new Set(selection);
  return options.map((text) => ({ text, selected: selectedTexts.has(text) }));
}
