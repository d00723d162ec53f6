import { searchTools, trendingTools } from "../../catalogue/search";
import type { SearchEntry } from "../../catalogue/searchIndex";

const maxMatches = 8;
const quickPickCount = 4;
const suggestionCount = 3;

export interface SearchBoxList {
  readonly heading: "Matching tools" | "Quick picks";
  readonly results: readonly SearchEntry[];
}

/** The drop-down's list: the best matches for the typed text, or quick picks while it is blank. */
export function searchBoxList(text: string): SearchBoxList {
  return text.trim() === ""
    ? { heading: "Quick picks", results: trendingTools.slice(0, quickPickCount) }
    : { heading: "Matching tools", results: searchTools(text, maxMatches) };
}

/** Offered when nothing matches. */
export const noMatchSuggestions: readonly SearchEntry[] = trendingTools.slice(0, suggestionCount);
