import { splitAtWhiteSpace } from "../whiteSpaceWords";

export interface WordCounts {
  readonly words: number;
  readonly characters: number;
  readonly charactersWithoutSpaces: number;
  readonly sentences: number;
  readonly paragraphs: number;
}

/** The result grid's cells in their order, with their labels. */
export const WORD_COUNT_FIELDS: readonly { readonly key: keyof WordCounts; readonly label: string }[] = [
  { key: "words", label: "Words" },
  { key: "characters", label: "Characters" },
  { key: "charactersWithoutSpaces", label: "Characters (no spaces)" },
  { key: "sentences", label: "Sentences" },
  { key: "paragraphs", label: "Paragraphs" },
];

/** The five counts of the text as typed; a blank text has no words, sentences or paragraphs. */
export function countWords(text: string): WordCounts {
  const characters = text.length;
  const charactersWithoutSpaces = text.replace(/\s/g, "").length;
  if (text.trim() === "") {
    return { words: 0, characters, charactersWithoutSpaces, sentences: 0, paragraphs: 0 };
  }
  return {
    words: splitAtWhiteSpace(text).length,
    characters,
    charactersWithoutSpaces,
    sentences: text.match(/[.!?]+/g)?.length ?? 1,
    paragraphs: text.split(/\n\s*\n/).filter((piece) => piece.trim() !== "").length,
  };
}
