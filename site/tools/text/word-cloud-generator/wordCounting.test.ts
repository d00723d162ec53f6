import { describe, expect, it } from "vitest";
import { stopWords } from "./stopWords";
import { countWords } from "./wordCounting";

describe("stop words", () => {
  it("are 86 distinct lower-case words", () => {
    expect(stopWords.size).toBe(86);
    for (const word of stopWords) expect(word).toMatch(/^[a-z]+$/);
  });
});

describe("countWords", () => {
  it.each([
    ["The cat and the hat", [["cat", 1], ["hat", 1]]],
    ["Don't-stop 'quoted'", [["don't-stop", 1], ["quoted", 1]]],
    ["café", [["caf", 1]]],
    ["hello,world! Hello\u00a0world\n\thello", [["hello", 2], ["helloworld", 1], ["world", 1]]],
    ["--well-known-- ''tis' x 7 -- ''", [["well-known", 1], ["tis", 1]]],
    ["R2D2 2024 r2d2", [["r2d2", 2], ["2024", 1]]],
    ["It is what it is, and so on.", []],
    ["", []],
  ])("%j", (text, expected) => {
    expect(countWords(text).map(({ word, count }) => [word, count])).toEqual(expected);
  });

  it("orders by count, equal counts in order of first occurrence", () => {
    const words = countWords("zeta beta alpha beta gamma alpha beta zeta");
    expect(words.map(({ word, count }) => `${word}:${count}`)).toEqual(["beta:3", "zeta:2", "alpha:2", "gamma:1"]);
  });
});
