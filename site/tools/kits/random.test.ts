import { describe, expect, it } from "vitest";
import { pickFrom, pickIndex, secureIndexes, shuffleInPlace, type SecureWords } from "./random";

/** A source that returns the given numbers in turn. */
const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

describe("uniform picks and shuffles", () => {
  it("picks floor(u × n)", () => {
    expect([0, 0.3333, 0.34, 0.999].map((u) => pickIndex(3, () => u))).toEqual([0, 0, 1, 2]);
    expect(pickFrom(["a", "b", "c", "d"], () => 0.5)).toBe("c");
  });

  it("shuffles from the last index down, swapping with a pick from 0..i", () => {
    // i = 3 picks j = 0, i = 2 picks j = 2, i = 1 picks j = 0.
    expect(shuffleInPlace(["a", "b", "c", "d"], draws(0, 0.9, 0.1))).toEqual(["b", "d", "c", "a"]);
    expect(shuffleInPlace([], Math.random)).toEqual([]);
  });
});

describe("secure indexes", () => {
  /** Secure words from a fixed list, then repeating it. */
  const words =
    (...values: number[]): SecureWords =>
    (target) => {
      for (let i = 0; i < target.length; i++) target[i] = values[i % values.length]!;
      return target;
    };

  it("draws again instead of taking a word from the short last run", () => {
    // For 3 entries the last usable word is 2^32 − 2 (2^32 mod 3 is 1), so 2^32 − 1 is drawn again.
    expect(secureIndexes(3, 3, words(2 ** 32 - 1, 2 ** 32 - 2, 4, 5))).toEqual([2, 1, 2]);
  });

  it("spreads draws evenly over a small alphabet (chi-square, 5 degrees of freedom)", () => {
    // A seeded xorshift sequence stands in for the generator, so the test cannot flake.
    let state = 2463534242;
    const seeded: SecureWords = (target) => {
      for (let i = 0; i < target.length; i++) {
        state ^= state << 13;
        state ^= state >>> 17;
        state ^= state << 5;
        target[i] = state >>> 0;
      }
      return target;
    };
    const counts = new Array<number>(6).fill(0);
    for (const index of secureIndexes(60_000, 6, seeded)) counts[index]!++;
    const chiSquare = counts.reduce((sum, count) => sum + (count - 10_000) ** 2 / 10_000, 0);
    // 20.5 is the 0.999 quantile of chi-square with 5 degrees of freedom.
    expect(chiSquare).toBeLessThan(20.5);
  });

  it("draws from the platform's secure generator by default and refuses an impossible range", () => {
    const indexes = secureIndexes(1000, 23);
    expect(indexes.every((index) => Number.isInteger(index) && index >= 0 && index < 23)).toBe(true);
    expect(new Set(indexes).size).toBe(23);
    expect(() => secureIndexes(1, 0)).toThrow(RangeError);
  });
});
