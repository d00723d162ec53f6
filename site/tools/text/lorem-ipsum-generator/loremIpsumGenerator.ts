/** The words paragraphs are cut from, taken cyclically. */
export const LOREM_WORDS: readonly string[] = [
  "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod", "tempor",
  "incididunt", "ut", "labore", "et", "dolore", "magna", "aliqua", "ut", "enim", "ad", "minim", "veniam", "quis",
  "nostrud", "exercitation", "ullamco", "laboris", "nisi", "ut", "aliquip", "ex", "ea", "commodo", "consequat",
  "duis", "aute", "irure", "dolor", "in", "reprehenderit", "in", "voluptate", "velit", "esse", "cillum", "dolore",
  "eu", "fugiat", "nulla", "pariatur", "excepteur", "sint", "occaecat", "cupidatat", "non", "proident", "sunt", "in",
  "culpa", "qui", "officia", "deserunt", "mollit", "anim", "id", "est", "laborum",
];

/** Opens the first paragraph when asked; stands for the first 8 of its words. */
export const CLASSIC_OPENING = "Lorem ipsum dolor sit amet, consectetur adipiscing elit.";
const CLASSIC_OPENING_WORDS = 8;

export type LoremFormat = "plain" | "html";

export const LOREM_FORMATS: readonly { readonly value: LoremFormat; readonly label: string }[] = [
  { value: "plain", label: "Plain text" },
  { value: "html", label: "HTML paragraphs" },
];

export const CLASSIC_OPENING_LABEL = ' Start the first paragraph with classic "Lorem ipsum"';

export interface LoremOptions {
  /** The number fields' texts as typed. */
  readonly paragraphsText: string;
  readonly wordsPerParagraphText: string;
  readonly format: LoremFormat;
  readonly classicOpening: boolean;
}

export const DEFAULT_LOREM_OPTIONS: LoremOptions = {
  paragraphsText: "3",
  wordsPerParagraphText: "45",
  format: "plain",
  classicOpening: true,
};

export interface LoremResult {
  readonly text: string;
  /** "Paragraphs": the pieces of the text between paragraph separators. */
  readonly paragraphs: number;
  /** "Characters": the text's length. */
  readonly characters: number;
}

const PARAGRAPHS_RANGE = { fallback: 3, min: 1, max: 20 };
const WORDS_RANGE = { fallback: 45, min: 10, max: 120 };

/** The integer at the start of a field's text; the fallback when there is none or it is 0; then clamped. */
function readFieldCount(text: string, range: { fallback: number; min: number; max: number }): number {
  const value = Number.parseInt(text, 10) || range.fallback;
  return Math.min(range.max, Math.max(range.min, value));
}

/** One sentence: the words joined by spaces, the first letter upper-cased, a full stop at the end. */
function sentenceOf(words: readonly string[]): string {
  const joined = words.join(" ");
  return `${joined.charAt(0).toUpperCase()}${joined.slice(1)}.`;
}

/** Sentences of 12 words while more than 16 remain, then one sentence of the rest. */
function sentencesOf(words: readonly string[]): string[] {
  const sentences: string[] = [];
  let start = 0;
  while (words.length - start > 16) {
    sentences.push(sentenceOf(words.slice(start, start + 12)));
    start += 12;
  }
  sentences.push(sentenceOf(words.slice(start)));
  return sentences;
}

function loremWordsFrom(firstIndex: number, count: number): string[] {
  return Array.from({ length: count }, (_, offset) => LOREM_WORDS[(firstIndex + offset) % LOREM_WORDS.length]!);
}

/** Paragraph k holds words k × W to k × W + W − 1 of the cyclic list, the first maybe led by the classic opening. */
function paragraphAt(index: number, wordsPerParagraph: number, classicOpening: boolean): string {
  const firstWord = index * wordsPerParagraph;
  if (index === 0 && classicOpening) {
    const rest = loremWordsFrom(firstWord + CLASSIC_OPENING_WORDS, wordsPerParagraph - CLASSIC_OPENING_WORDS);
    return [CLASSIC_OPENING, ...sentencesOf(rest)].join(" ");
  }
  return sentencesOf(loremWordsFrom(firstWord, wordsPerParagraph)).join(" ");
}

/** The same options always give the same text. */
export function generateLoremIpsum(options: LoremOptions): LoremResult {
  const paragraphCount = readFieldCount(options.paragraphsText, PARAGRAPHS_RANGE);
  const wordsPerParagraph = readFieldCount(options.wordsPerParagraphText, WORDS_RANGE);
  const paragraphs = Array.from({ length: paragraphCount }, (_, index) =>
    paragraphAt(index, wordsPerParagraph, options.classicOpening),
  );
  const text =
    options.format === "html" ? paragraphs.map((paragraph) => `<p>${paragraph}</p>`).join("\n") : paragraphs.join("\n\n");
  return {
    text,
    paragraphs: text.split(options.format === "html" ? "\n" : "\n\n").length,
    characters: text.length,
  };
}
