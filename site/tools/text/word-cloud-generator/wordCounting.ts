import { stopWords } from "./stopWords";

export interface WordCount {
  readonly word: string;
  readonly count: number;
}

/**
 * The counted words of a text, most frequent first (equal counts in order of first occurrence).
 * Characters other than ASCII letters, digits, white space, apostrophes and hyphens are deleted
 * before the text is split, so "café" counts as "caf".
 */
export function countWords(text: string): WordCount[] {
  const counts = new Map<string, number>();
  const kept = text.toLowerCase().replace(/[^a-z0-9\s'-]/g, "");
  for (const piece of kept.split(/\s+/)) {
    const word = piece.replace(/^['-]+|['-]+$/g, "");
    if (word.length < 2 || stopWords.has(word)) continue;
    counts.set(word, (counts.get(word) ?? 0) + 1);
  }
  return Array.from(counts, ([word, count]) => ({ word, count })).sort((first, second) => second.count - first.count);
}
