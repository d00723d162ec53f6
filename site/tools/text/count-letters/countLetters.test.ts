import { expect, it } from "vitest";
import { countLetters } from "./countLetters";

const rowsOf = (text: string) => countLetters(text).map((row) => [row.character, row.count, row.percentageText]);

it("ranks by count; equal counts put digits first in ascending order, then letters by first occurrence", () => {
  expect(rowsOf("b2a1b")).toEqual([
    ["B", 2, "40.0%"],
    ["1", 1, "20.0%"],
    ["2", 1, "20.0%"],
    ["A", 1, "20.0%"],
  ]);
  expect(rowsOf("zy9x0")).toEqual([
    ["0", 1, "20.0%"],
    ["9", 1, "20.0%"],
    ["Z", 1, "20.0%"],
    ["Y", 1, "20.0%"],
    ["X", 1, "20.0%"],
  ]);
});

it("folds case and ignores everything but ASCII letters and digits", () => {
  expect(rowsOf("AaÄ é_!? 😀\nA")).toEqual([["A", 3, "100.0%"]]);
});

it("gives percentages with one decimal, a tie rounding up, and the unrounded share for the bar", () => {
  const rows = countLetters("abc" + "d".repeat(13));
  expect(rows.map((row) => row.percentageText)).toEqual(["81.3%", "6.3%", "6.3%", "6.3%"]);
  expect(rows[1]!.percentage).toBe(6.25);
  expect(countLetters("aab").map((row) => row.percentageText)).toEqual(["66.7%", "33.3%"]);
});

it.each(["!!!", "", "   ", "éü"])("counts nothing in ‹%s›", (text) => {
  expect(countLetters(text)).toEqual([]);
});
