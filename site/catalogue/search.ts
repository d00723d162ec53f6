import { levenshteinDistance } from "./levenshtein";
import { normaliseForSearch, searchIndex, searchWords, slugWords, type SearchEntry } from "./searchIndex";

/** Tokens this short are matched only as substrings, never with typo tolerance. */
const LONGEST_EXACT_ONLY_TOKEN = 3;

const TRENDING_SLUGS = new Set([
  "calculator",
  "merge-pdf",
  "password-generator",
  "image-compressor",
  "json-formatter",
  "word-counter",
]);

const MAX_TRENDING_TOOLS = 6;

export const trendingTools: readonly SearchEntry[] = searchIndex
  .filter((entry) => TRENDING_SLUGS.has(entry.slug))
  .slice(0, MAX_TRENDING_TOOLS);

const nameCollator = new Intl.Collator(undefined, { sensitivity: "accent" });

/** The catalogue's tools matching every word of the query, best first; all of them without a limit. */
export function searchTools(query: string, limit?: number): SearchEntry[] {
  return rankSearchEntries(searchIndex, query, limit);
}

/** Equal scores keep name order, then index order. */
export function rankSearchEntries(
  entries: readonly SearchEntry[],
  query: string,
  limit?: number,
): SearchEntry[] {
  const normalisedQuery = normaliseForSearch(query);
  const tokens = searchWords(normalisedQuery);
  if (tokens.length === 0) return [];

  const ranked = entries
    .map((entry) => ({ entry, score: scoreEntry(entry, normalisedQuery, tokens) }))
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score || nameCollator.compare(a.entry.name, b.entry.name))
    .map(({ entry }) => entry);
  return limit === undefined ? ranked : ranked.slice(0, Math.max(0, limit));
}

function scoreEntry(entry: SearchEntry, normalisedQuery: string, tokens: readonly string[]): number {
  if (!tokens.every((token) => tokenMatches(entry, token))) return 0;

  const name = normaliseForSearch(entry.name);
  const categoryName = normaliseForSearch(entry.categoryName);
  const slug = normaliseForSearch(slugWords(entry.slug));

  let score = 0;
  if (name === normalisedQuery) score += 200;
  else if (name.startsWith(normalisedQuery)) score += 140;
  else if (name.includes(normalisedQuery)) score += 110;
  if (categoryName.includes(normalisedQuery)) score += 40;
  if (slug.includes(normalisedQuery)) score += 25;

  for (const token of tokens) {
    if (name.includes(token)) score += 20;
    else if (categoryName.includes(token)) score += 10;
    else score += 8;
  }
  return score;
}

function tokenMatches(entry: SearchEntry, token: string): boolean {
  if (entry.searchText.includes(token)) return true;
  if (token.length <= LONGEST_EXACT_ONLY_TOKEN) return false;
  const tolerance = typoTolerance(token);
  return entry.searchTerms.some(
    (term) =>
      Math.abs(term.length - token.length) <= tolerance &&
      levenshteinDistance(term, token) <= tolerance,
  );
}

function typoTolerance(token: string): number {
  return token.length > 5 ? 2 : 1;
}
