import { expect, it } from "vitest";
import { fixedDraws } from "../fixedDraws";
import { flipCoins, readFlipCount, sequenceText, shareText } from "./coinFlips";

it("reads a draw below 0.5 as heads and counts both sides", () => {
  const flips = flipCoins(5, fixedDraws(0, 0.5, 0.4999, 0.99, 0.25));
  expect(flips).toEqual({ sequence: ["H", "T", "H", "T", "H"], heads: 3, tails: 2 });
  expect(sequenceText(flips.sequence)).toBe("H T H T H");
  expect(flipCoins(1, fixedDraws(0.7))).toEqual({ sequence: ["T"], heads: 0, tails: 1 });
});

it.each<[number, number, string]>([
  [1, 1, " (100.0%)"],
  [0, 1, " (0.0%)"],
  [1, 3, " (33.3%)"],
  [2, 3, " (66.7%)"],
  [1, 16, " (6.3%)"],
  [4999, 10000, " (50.0%)"],
  [5004, 10000, " (50.0%)"],
  // 0.5005 × 100 is a little under 50.05 as a double.
  [5005, 10000, " (50.0%)"],
  [5006, 10000, " (50.1%)"],
])("%i of %i flips is a share of ‹%s›", (count, flips, share) => {
  expect(shareText(count, flips)).toBe(share);
});

it.each<[string, number]>([
  ["", 10],
  ["0", 10],
  ["heads", 10],
  ["1", 1],
  ["101", 101],
  ["-3", 1],
  ["20000", 10_000],
])("flips typed as ‹%s› read as %i", (text, flips) => {
  expect(readFlipCount(text)).toBe(flips);
});
