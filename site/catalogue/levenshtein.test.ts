import { describe, expect, it } from "vitest";
import { levenshteinDistance } from "./levenshtein";

describe("levenshteinDistance", () => {
  it.each([
    ["abc", "abc", 0],
    ["", "abc", 3],
    ["abc", "", 3],
    ["pasword", "password", 1],
    ["kitten", "sitting", 3],
    // A swap of neighbours is two edits, not one.
    ["ab", "ba", 2],
  ])("%s -> %s is %i", (from, to, distance) => {
    expect(levenshteinDistance(from, to)).toBe(distance);
    expect(levenshteinDistance(to, from)).toBe(distance);
  });
});
