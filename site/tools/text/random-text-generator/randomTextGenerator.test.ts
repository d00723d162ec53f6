import { describe, expect, it } from "vitest";
import {
  DEFAULT_RANDOM_TEXT_OPTIONS,
  ENGLISH_WORDS,
  generateRandomText,
  RANDOM_LOREM_WORDS,
  type RandomTextOptions,
} from "./randomTextGenerator";

/** Plays the given draws in turn, over and over. */
function drawsOf(...draws: number[]): () => number {
  let next = 0;
  return () => draws[next++ % draws.length]!;
}

const generate = (options: Partial<RandomTextOptions>, random: () => number = Math.random) =>
  generateRandomText({ ...DEFAULT_RANDOM_TEXT_OPTIONS, ...options }, random);

describe("generateRandomText", () => {
  it.each<[string, number]>([
    ["2.5", 2],
    ["0", 1],
    ["0.7", 1],
    ["-3", 1],
    ["100.9", 100],
    ["250", 100],
    ["1e1", 10],
  ])("makes the count ‹%s› into %i words", (countText, words) => {
    expect(generate({ type: "words", countText })?.split(" ")).toHaveLength(words);
  });

  it.each(["", "abc", "-"])("generates nothing for the count ‹%s›", (countText) => {
    expect(generate({ countText })).toBeUndefined();
  });

  it("draws each word uniformly from the chosen list", () => {
    expect(generate({ type: "words", source: "lorem", countText: "3" }, drawsOf(0, 0.5, 0.999))).toBe(
      "lorem ea laborum",
    );
    expect(generate({ type: "words", source: "english", countText: "2" }, drawsOf(0.999, 0))).toBe("today time");
  });

  it("makes character tokens of 3 to 10 characters from a–z and 0–9", () => {
    // Length draw 0 gives 3 characters; length draw 0.999 gives 10.
    expect(generate({ type: "words", source: "characters", countText: "1" }, drawsOf(0, 0, 0.5, 0.999))).toBe("as9");
    const long = generate({ type: "words", source: "characters", countText: "1" }, drawsOf(0.999));
    expect(long).toBe("9999999999");
  });

  it("builds sentences of 5 to 15 words, capitalised and closed by a full stop", () => {
    expect(generate({ type: "sentences", source: "english", countText: "2" }, drawsOf(0))).toBe(
      "Time time time time time. Time time time time time.",
    );
    const longest = generate({ type: "sentences", source: "lorem", countText: "1" }, drawsOf(0.999));
    expect(longest).toBe(`Laborum${" laborum".repeat(14)}.`);
  });

  it("builds paragraphs of 3 to 7 sentences separated by blank lines", () => {
    const text = generate({ type: "paragraphs", countText: "2" }, drawsOf(0))!;
    expect(text.split("\n\n")).toEqual(Array(2).fill(Array(3).fill("Lorem lorem lorem lorem lorem.").join(" ")));
    const full = generate({ type: "paragraphs", countText: "1" }, drawsOf(0.999))!;
    expect(full.split(". ")).toHaveLength(7);
  });

  it("only ever uses words of its lists", () => {
    const words = generate({ type: "paragraphs", source: "english", countText: "5" })!.toLowerCase().split(/[\s.]+/);
    expect(words.filter((word) => word !== "").every((word) => ENGLISH_WORDS.includes(word))).toBe(true);
  });
});

it("holds 62 distinct lorem words and 104 English words", () => {
  expect(new Set(RANDOM_LOREM_WORDS).size).toBe(62);
  expect(RANDOM_LOREM_WORDS).toHaveLength(62);
  expect(ENGLISH_WORDS).toHaveLength(104);
});
