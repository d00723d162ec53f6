import { formatFixed, leadingIntegerInRange } from "../../kits/numbers";
import type { RandomSource } from "../../kits/random";

export const MAX_FLIPS = 10_000;

/** Up to this many flips are shown as one token each; more are shown as text. */
export const MAX_FLIP_TOKENS = 100;

export type CoinSide = "H" | "T";

export interface CoinFlips {
  readonly sequence: readonly CoinSide[];
  readonly heads: number;
  readonly tails: number;
}

/** "Number of flips": the leading integer, 10 when 0 or unreadable, clamped to 1–10,000. */
export function readFlipCount(text: string): number {
  return leadingIntegerInRange(text, { fallback: 10, min: 1, max: MAX_FLIPS });
}

/** One draw per flip: below 0.5 is heads. */
export function flipCoins(count: number, random: RandomSource = Math.random): CoinFlips {
  const sequence: CoinSide[] = [];
  let heads = 0;
  for (let flip = 0; flip < count; flip++) {
    const side = random() < 0.5 ? "H" : "T";
    if (side === "H") heads += 1;
    sequence.push(side);
  }
  return { sequence, heads, tails: count - heads };
}

/** A side's share of the flips: " (50.0%)". */
export function shareText(count: number, flips: number): string {
  return ` (${formatFixed((count / flips) * 100, 1)}%)`;
}

/** The flips as letters parted by single spaces: "H T T H". */
export function sequenceText(sequence: readonly CoinSide[]): string {
  return sequence.join(" ");
}
