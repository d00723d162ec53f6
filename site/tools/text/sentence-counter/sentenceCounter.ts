import { splitAtWhiteSpace } from "../whiteSpaceWords";

export interface SentenceAnalysis {
  /** Each sentence trimmed, in order; numbered from 1 in the list. */
  readonly sentences: readonly string[];
  /** "Avg Words/Sentence": one decimal at most, without a trailing zero ("1.3", "4", "0"). */
  readonly averageWordsText: string;
  /** The first sentence of the greatest and of the smallest length; only with more than one sentence. */
  readonly longest?: string;
  readonly shortest?: string;
}

/** Heading of the numbered sentence list. */
export function allSentencesHeading(count: number): string {
  return `All Sentences (${count})`;
}

/**
 * words / sentences rounded to one decimal, a tie going up, written without a trailing zero.
 * Rounding the exact quotient in whole numbers keeps ties such as 23 / 20 = 1.15 from falling
 * on the wrong side, as they would from the nearest double (1.1499...).
 */
export function formatAverage(words: number, sentences: number): string {
  if (sentences === 0) return "0";
  const tenths = Math.floor((20 * words + sentences) / (2 * sentences));
  const whole = Math.floor(tenths / 10);
  const decimal = tenths % 10;
  return decimal === 0 ? String(whole) : `${whole}.${decimal}`;
}

/** The first element whose length beats every earlier one by the given comparison. */
function firstByLength(sentences: readonly string[], beats: (length: number, best: number) => boolean): string | undefined {
  let best: string | undefined;
  for (const sentence of sentences) {
    if (best === undefined || beats(sentence.length, best.length)) best = sentence;
  }
  return best;
}

/** Splits the text into sentences after ".", "!" or "?" followed by white space, and measures them. */
export function analyzeSentences(text: string): SentenceAnalysis {
  if (text.trim() === "") return { sentences: [], averageWordsText: "0" };
  const sentences = text
    .split(/(?<=[.!?])\s+/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== "");
  const words = sentences.reduce((sum, sentence) => sum + splitAtWhiteSpace(sentence).length, 0);
  const averageWordsText = formatAverage(words, sentences.length);
  if (sentences.length < 2) return { sentences, averageWordsText };
  return {
    sentences,
    averageWordsText,
    longest: firstByLength(sentences, (length, best) => length > best),
    shortest: firstByLength(sentences, (length, best) => length < best),
  };
}
