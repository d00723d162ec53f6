import { formatPercentage, percentageOf } from "../percentages";

/** Words left out by " Ignore common words", compared in lower case. */
export const COMMON_WORDS: ReadonlySet<string> = new Set([
  "the", "be", "to", "of", "and", "a", "in", "that", "have", "i", "it", "for", "not", "on", "with", "he", "as",
  "you", "do", "at", "this", "but", "his", "by", "from", "they", "we", "her", "she", "or", "an", "will", "my",
  "one", "all", "would", "there", "their", "what", "so", "up", "out", "if", "about", "who", "get", "which", "go",
  "me", "when", "make", "can", "like", "time", "no", "just", "him", "know", "take", "people", "into", "year",
  "your", "good", "some", "could", "them", "see", "other", "than", "then", "now", "look", "only", "come", "its",
  "over", "think", "also", "back", "after", "use", "two", "how", "our", "work", "first", "well", "way", "even",
  "new", "want", "because", "any", "these", "give", "day", "most", "us", "is", "are", "was", "were", "been",
  "being", "has", "had", "did", "does", "am",
]);

export interface WordFrequencyOptions {
  readonly ignoreCase: boolean;
  readonly ignoreCommonWords: boolean;
  /** One of MIN_LENGTH_CHOICES. */
  readonly minLength: number;
}

export const DEFAULT_WORD_FREQUENCY_OPTIONS: WordFrequencyOptions = {
  ignoreCase: true,
  ignoreCommonWords: false,
  minLength: 1,
};

export const IGNORE_CASE_LABEL = " Ignore case";
export const IGNORE_COMMON_WORDS_LABEL = " Ignore common words";
export const MIN_LENGTH_LABEL = "Min length:";
export const MIN_LENGTH_CHOICES: readonly number[] = [1, 2, 3, 4, 5];

/** The table shows at most this many words, the most frequent first. */
export const MAX_SHOWN_WORDS = 200;

export interface WordFrequencyRow {
  readonly word: string;
  readonly count: number;
  /** The "Percentage" column: "12.5%". */
  readonly percentageText: string;
}

export interface WordFrequencyResult {
  /** "Results — 3 unique words, 5 total" */
  readonly heading: string;
  /** At most MAX_SHOWN_WORDS rows. */
  readonly rows: readonly WordFrequencyRow[];
}

// Letters are ASCII letters and U+00C0 to U+024F; "don't" and "rock'n'roll" are single words.
const WORD = /[A-Za-z\u00C0-\u024F]+(?:'[A-Za-z]+)*/g;

/** Counts the words of a text by key, most frequent first; undefined (nothing shown) for a blank text. */
export function countWordFrequencies(text: string, options: WordFrequencyOptions): WordFrequencyResult | undefined {
  if (text.trim() === "") return undefined;
  // A Map keeps its keys in order of first occurrence, and the sort below is stable.
  const counts = new Map<string, number>();
  let total = 0;
  for (const [word] of text.matchAll(WORD)) {
    const key = options.ignoreCase ? word.toLowerCase() : word;
    if (key.length < options.minLength) continue;
    if (options.ignoreCommonWords && COMMON_WORDS.has(key.toLowerCase())) continue;
    counts.set(key, (counts.get(key) ?? 0) + 1);
    total += 1;
  }
  const ranked = [...counts].sort((a, b) => b[1] - a[1]);
  return {
    heading: `Results — ${ranked.length} unique words, ${total} total`,
    rows: ranked.slice(0, MAX_SHOWN_WORDS).map(([word, count]) => ({
      word,
      count,
      percentageText: formatPercentage(percentageOf(count, total)),
    })),
  };
}
