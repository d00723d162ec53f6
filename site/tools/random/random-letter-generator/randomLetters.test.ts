import { expect, it } from "vitest";
import { generateLetters, LETTER_SETS, type LetterRequest } from "./randomLetters";

const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

const request: LetterRequest = { count: "3", letterCase: "upper", letters: "all", separator: "none" };

it.each<[Partial<LetterRequest>, string]>([
  [{}, "ANZ"],
  [{ separator: "space" }, "A N Z"],
  [{ separator: "comma" }, "A, N, Z"],
  [{ separator: "newline" }, "A\nN\nZ"],
  [{ letterCase: "lower" }, "anz"],
])("draws floor(u × 26) from A to Z: %j", (change, expected) => {
  expect(generateLetters({ ...request, ...change }, draws(0, 0.5, 0.99))).toBe(expected);
});

it("lower-cases a mixed-case letter when its own draw is below one half", () => {
  expect(generateLetters({ ...request, count: "2", letterCase: "mixed" }, draws(0, 0.4, 0, 0.5))).toBe("aA");
});

it("never gives a vowel among consonants, though Y is one", () => {
  expect(LETTER_SETS.consonants).not.toMatch(/[AEIOU]/);
  // floor(0.9 × 21) is 18, floor(0.91 × 21) is 19: X, then Y.
  expect(generateLetters({ ...request, count: "2", letters: "consonants" }, draws(0.9, 0.91))).toBe("XY");
  expect(generateLetters({ ...request, count: "2", letters: "vowels" }, draws(0, 0.99))).toBe("AU");
});

it.each([
  ["0", 1],
  ["abc", 1],
  ["42", 42],
  ["500", 100],
])("reads a count of %j as %i letters", (count, expected) => {
  expect(generateLetters({ ...request, count, separator: "comma" }).split(", ")).toHaveLength(expected);
});
