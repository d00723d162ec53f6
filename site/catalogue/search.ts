import { searchIndex, type SearchEntry } from "./searchIndex";
import { parseSearchQuery, scoreSearchEntry } from "./searchScore";

const TRENDING_SLUGS = new Set([
  "calculator",
  "merge-pdf",
  "password-generator",
  "image-compressor",
  "json-formatter",
  "word-counter",
]);

const MAX_TRENDING_TOOLS = 6;

/** Popular tools, in catalogue order. */
export const trendingTools: readonly SearchEntry[] = searchIndex
  .filter((entry) => TRENDING_SLUGS.has(entry.slug))
  .slice(0, MAX_TRENDING_TOOLS);

const nameCollator = new Intl.Collator(undefined, { sensitivity: "accent" });

/** The catalogue's tools matching every word of the query, best first; all of them without a limit. */
export function searchTools(query: string, limit?: number): SearchEntry[] {
  return rankSearchEntries(searchIndex, query, limit);
}

/** Equal scores are ordered by name, case-insensitively, and equal names keep index order. */
export function rankSearchEntries(
  entries: readonly SearchEntry[],
  query: string,
  limit?: number,
): SearchEntry[] {
  const parsedQuery = parseSearchQuery(query);
  if (parsedQuery.tokens.length === 0) return [];

  const ranked = entries
    .map((entry) => ({ entry, score: scoreSearchEntry(entry, parsedQuery) }))
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score || nameCollator.compare(a.entry.name, b.entry.name))
    .map(({ entry }) => entry);
  return limit === undefined ? ranked : ranked.slice(0, Math.max(0, limit));
}
