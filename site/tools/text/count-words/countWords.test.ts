import { describe, expect, it } from "vitest";
import { countWords, type WordCounts } from "./countWords";

describe("countWords", () => {
  it.each<[string, WordCounts]>([
    ["Hello world", { words: 2, characters: 11, charactersWithoutSpaces: 10, sentences: 1, paragraphs: 1 }],
    ["Wait... what?!", { words: 2, characters: 14, charactersWithoutSpaces: 13, sentences: 2, paragraphs: 1 }],
    ["a\n\nb", { words: 2, characters: 4, charactersWithoutSpaces: 2, sentences: 1, paragraphs: 2 }],
    ["a\n \nb", { words: 2, characters: 5, charactersWithoutSpaces: 2, sentences: 1, paragraphs: 2 }],
    ["a\nb", { words: 2, characters: 3, charactersWithoutSpaces: 2, sentences: 1, paragraphs: 1 }],
    ["\n\na\n\n\n\nb.\n\n", { words: 2, characters: 11, charactersWithoutSpaces: 3, sentences: 1, paragraphs: 2 }],
    // No-break space, tab and the ideographic space are white space; the trimmed text decides blankness.
    ["\u00a0one\ttwo\u3000", { words: 2, characters: 9, charactersWithoutSpaces: 6, sentences: 1, paragraphs: 1 }],
    ["", { words: 0, characters: 0, charactersWithoutSpaces: 0, sentences: 0, paragraphs: 0 }],
    [" \n\t ", { words: 0, characters: 4, charactersWithoutSpaces: 0, sentences: 0, paragraphs: 0 }],
  ])("‹%j›", (text, expected) => {
    expect(countWords(text)).toEqual(expected);
  });
});
