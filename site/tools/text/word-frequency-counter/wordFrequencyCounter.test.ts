import { describe, expect, it } from "vitest";
import {
  COMMON_WORDS,
  countWordFrequencies,
  DEFAULT_WORD_FREQUENCY_OPTIONS,
  type WordFrequencyOptions,
} from "./wordFrequencyCounter";

const count = (text: string, options: Partial<WordFrequencyOptions> = {}) =>
  countWordFrequencies(text, { ...DEFAULT_WORD_FREQUENCY_OPTIONS, ...options });

const wordsAndCounts = (text: string, options: Partial<WordFrequencyOptions> = {}) =>
  count(text, options)?.rows.map((row) => [row.word, row.count]);

describe("countWordFrequencies", () => {
  it("heads the table with the distinct and total counts and gives one-decimal percentages", () => {
    expect(count("the cat and the hat, the end")).toEqual({
      heading: "Results — 5 unique words, 7 total",
      rows: [
        { word: "the", count: 3, percentageText: "42.9%" },
        { word: "cat", count: 1, percentageText: "14.3%" },
        { word: "and", count: 1, percentageText: "14.3%" },
        { word: "hat", count: 1, percentageText: "14.3%" },
        { word: "end", count: 1, percentageText: "14.3%" },
      ],
    });
  });

  it.each<[string, string, Partial<WordFrequencyOptions>, (string | number)[][]]>([
    ["apostrophe groups join a word", "Don't don't rock'n'roll", {}, [["don't", 2], ["rock'n'roll", 1]]],
    ["case kept when asked", "Don't don't DON'T", { ignoreCase: false }, [["Don't", 1], ["don't", 1], ["DON'T", 1]]],
    ["letters from U+00C0 to U+024F", "café Ŋoël ¿Àɏ ɐ", {}, [["café", 1], ["ŋoël", 1], ["àɏ", 1]]],
    ["other characters split words", "été—ÉTÉ x2y ab_cd ΑΒΓ", {}, [["été", 2], ["x", 1], ["y", 1], ["ab", 1], ["cd", 1]]],
    ["an apostrophe needs ASCII letters after it", "o'é 'tis rock'", {}, [["o", 1], ["é", 1], ["tis", 1], ["rock", 1]]],
    ["minimum length 3 drops shorter keys", "go to a big zoo", { minLength: 3 }, [["big", 1], ["zoo", 1]]],
    ["common words dropped in any case", "The Cat IS on THE mat", { ignoreCommonWords: true, ignoreCase: false }, [["Cat", 1], ["mat", 1]]],
    ["equal counts keep first occurrence", "b a c a b d", {}, [["b", 2], ["a", 2], ["c", 1], ["d", 1]]],
  ])("%s", (_name, text, options, expected) => {
    expect(wordsAndCounts(text, options)).toEqual(expected);
  });

  it("counts only the words kept by the filters in the total", () => {
    expect(count("I am here now, here", { ignoreCommonWords: true })?.heading).toBe("Results — 1 unique words, 2 total");
    expect(count("?!", {})).toEqual({ heading: "Results — 0 unique words, 0 total", rows: [] });
  });

  it("shows at most 200 words, the most frequent first", () => {
    const words = Array.from({ length: 250 }, (_, index) => `w${"x".repeat(index)}`);
    const result = count([...words, "wxxx", "wxxx"].join(" "));
    expect(result?.heading).toBe("Results — 250 unique words, 252 total");
    expect(result?.rows).toHaveLength(200);
    expect(result?.rows[0]).toEqual({ word: "wxxx", count: 3, percentageText: "1.2%" });
    expect(result?.rows[199]?.word).toBe(words[199]);
  });

  it.each(["", " \n\t "])("shows nothing for the blank text ‹%j›", (text) => {
    expect(count(text)).toBeUndefined();
  });
});

it("leaves out the 110 common words", () => {
  expect(COMMON_WORDS.size).toBe(110);
  expect([...COMMON_WORDS].every((word) => word === word.toLowerCase())).toBe(true);
});
