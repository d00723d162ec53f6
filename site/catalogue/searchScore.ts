import { levenshteinDistance } from "./levenshtein";
import { normaliseForSearch, searchWords, slugWords, type SearchEntry } from "./searchIndex";

export interface SearchQuery {
  readonly normalised: string;
  readonly tokens: readonly string[];
}

/** Tokens this short are matched only as substrings, never with typo tolerance. */
const LONGEST_EXACT_ONLY_TOKEN = 3;

export function parseSearchQuery(query: string): SearchQuery {
  const normalised = normaliseForSearch(query);
  return { normalised, tokens: searchWords(normalised) };
}

/** 0 unless every token matches the entry; higher is a better match. */
export function scoreSearchEntry(entry: SearchEntry, query: SearchQuery): number {
  if (!query.tokens.every((token) => tokenMatches(entry, token))) return 0;

  const name = normaliseForSearch(entry.name);
  const categoryName = normaliseForSearch(entry.categoryName);
  const slug = normaliseForSearch(slugWords(entry.slug));

  let score = 0;
  if (name === query.normalised) score += 200;
  else if (name.startsWith(query.normalised)) score += 140;
  else if (name.includes(query.normalised)) score += 110;
  if (categoryName.includes(query.normalised)) score += 40;
  if (slug.includes(query.normalised)) score += 25;

  for (const token of query.tokens) {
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
