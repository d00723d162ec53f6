import { describe, expect, it } from "vitest";
import type { SecureWords } from "../../kits/random";
import { charactersOf, generateStrings, type StringRequest } from "./randomStrings";

/** Secure words from a fixed list in turn, carried on from one fill to the next. */
const words = (...values: number[]): SecureWords => {
  let next = 0;
  return (target) => {
    for (let i = 0; i < target.length; i++) target[i] = values[next++ % values.length]!;
    return target;
  };
};

const request: StringRequest = { set: "alphanumeric", customCharacters: "", length: "4", quantity: "1" };

describe("random strings", () => {
  it.each<[StringRequest["set"], string, number]>([
    ["alphanumeric", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 62],
    ["alpha", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 52],
    ["hex", "0123456789abcdef", 16],
    ["numeric", "0123456789", 10],
  ])("draws from the %s set in its order", (set, characters, size) => {
    expect(charactersOf({ set, customCharacters: "" }).join("")).toBe(characters);
    // Word k picks entry k mod size.
    const drawn = generateStrings({ ...request, set, length: String(size + 1) }, words(...Array.from({ length: size + 1 }, (_, k) => k)));
    expect(drawn).toEqual([characters + characters[0]]);
  });

  it("draws again for a word from the short last run instead of favouring low entries", () => {
    // 2^32 mod 10 is 6, so the top six words are rejected; taking them modulo 10 would give "5".
    expect(generateStrings({ ...request, set: "numeric", length: "1" }, words(2 ** 32 - 1, 3))).toEqual(["3"]);
  });

  it("counts a custom character typed twice twice, and never splits a character", () => {
    expect(generateStrings({ ...request, set: "custom", customCharacters: "aab", length: "6" }, words(0, 1, 2, 3, 4, 5))).toEqual(["aabaab"]);
    const emoji = generateStrings({ ...request, set: "custom", customCharacters: "😀x", length: "3", quantity: "2" }, words(0, 1));
    expect(emoji).toEqual(["😀x😀", "x😀x"]);
  });

  it("does nothing for an empty custom set", () => {
    expect(generateStrings({ ...request, set: "custom", customCharacters: "" })).toBeUndefined();
  });

  it.each<[string, string, number, number]>([
    ["0", "0", 32, 5],
    ["", "abc", 32, 5],
    ["5000", "1000", 1000, 100],
    ["-4", "3.9", 1, 3],
  ])("reads length %j and quantity %j as %i × %i", (length, quantity, expectedLength, expectedQuantity) => {
    const strings = generateStrings({ ...request, length, quantity })!;
    expect(strings).toHaveLength(expectedQuantity);
    expect(strings.every((text) => /^[a-zA-Z0-9]+$/.test(text) && text.length === expectedLength)).toBe(true);
  });
});
