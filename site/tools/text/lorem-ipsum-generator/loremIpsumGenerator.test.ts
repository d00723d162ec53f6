import { describe, expect, it } from "vitest";
import { DEFAULT_LOREM_OPTIONS, generateLoremIpsum, LOREM_WORDS, type LoremOptions } from "./loremIpsumGenerator";

const generate = (options: Partial<LoremOptions>) => generateLoremIpsum({ ...DEFAULT_LOREM_OPTIONS, ...options });

/** The sentences of a paragraph, each ending in a full stop followed by a space or the end. */
const sentencesOf = (paragraph: string) => paragraph.split(/(?<=\.) /);

describe("generateLoremIpsum", () => {
  it("opens with the classic sentence, then sentences of 12, 12 and 13 words by default", () => {
    const result = generate({});
    const paragraphs = result.text.split("\n\n");
    expect(paragraphs).toHaveLength(3);
    const first = sentencesOf(paragraphs[0]!);
    expect(first[0]).toBe("Lorem ipsum dolor sit amet, consectetur adipiscing elit.");
    expect(first[1]).toBe("Sed do eiusmod tempor incididunt ut labore et dolore magna aliqua ut.");
    expect(first.slice(1).map((sentence) => sentence.split(" ").length)).toEqual([12, 12, 13]);
    expect(paragraphs[1]).toMatch(
      /^Esse cillum dolore eu fugiat nulla pariatur excepteur sint occaecat cupidatat non\. /,
    );
    expect(result).toMatchObject({ paragraphs: 3, characters: result.text.length });
  });

  it.each<[boolean, string]>([
    [true, "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do."],
    [false, "Lorem ipsum dolor sit amet consectetur adipiscing elit sed do."],
  ])("makes 10 words with the classic opening %s", (classicOpening, text) => {
    expect(generate({ paragraphsText: "1", wordsPerParagraphText: "10", classicOpening }).text).toBe(text);
  });

  it("takes the words cyclically, paragraph k from word k × W", () => {
    const text = generate({ paragraphsText: "2", wordsPerParagraphText: "60", classicOpening: false }).text;
    const words = text.toLowerCase().replace(/[.,]/g, "").split(/\s+/);
    expect(words).toEqual(Array.from({ length: 120 }, (_, index) => LOREM_WORDS[index % 69]));
    // 60 words: while more than 16 remain, 12 per sentence; then the rest (12, 12, 12, 12, 12).
    expect(sentencesOf(text.split("\n\n")[1]!).map((sentence) => sentence.split(" ").length)).toEqual([12, 12, 12, 12, 12]);
  });

  it("wraps HTML paragraphs and counts them by line", () => {
    const result = generate({ paragraphsText: "2", wordsPerParagraphText: "10", format: "html" });
    expect(result.text).toBe(
      "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do.</p>\n" +
        "<p>Eiusmod tempor incididunt ut labore et dolore magna aliqua ut.</p>",
    );
    expect(result).toMatchObject({ paragraphs: 2, characters: 141 });
  });

  it.each<[string, string, number, number]>([
    ["0", "45", 3, 45],
    ["", "", 3, 45],
    ["abc", "0", 3, 45],
    ["25", "500", 20, 120],
    ["-4", "-4", 1, 10],
    ["2.9", "17.5 words", 2, 17],
    [" 4", "9", 4, 10],
  ])("reads the fields ‹%s› and ‹%s› as %i paragraphs of %i words", (paragraphsText, wordsText, paragraphs, words) => {
    const result = generate({ paragraphsText, wordsPerParagraphText: wordsText, classicOpening: false });
    const texts = result.text.split("\n\n");
    expect(result.paragraphs).toBe(paragraphs);
    expect(texts.map((paragraph) => paragraph.split(" ").length)).toEqual(Array(paragraphs).fill(words));
  });

  it("always gives the same text for the same options", () => {
    expect(generate({ paragraphsText: "20", wordsPerParagraphText: "120" })).toEqual(
      generate({ paragraphsText: "20", wordsPerParagraphText: "120" }),
    );
  });
});
