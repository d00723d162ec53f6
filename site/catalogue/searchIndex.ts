import { categories } from "./categories";
import { toolPath } from "./paths";
import type { Category } from "./types";

export interface SearchEntry {
  readonly name: string;
  readonly slug: string;
  readonly description: string;
  readonly categoryName: string;
  readonly categorySlug: string;
  readonly route: string;
  /** Everything a query may be found in as a substring, normalised. */
  readonly searchText: string;
  /** Distinct words of the name, description and category name, for typo-tolerant matching. */
  readonly searchTerms: readonly string[];
}

/** Lower case, with every run of characters other than a-z and 0-9 collapsed to one space, trimmed. */
export function normaliseForSearch(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9]+/g, " ").trim();
}

export function searchWords(text: string): string[] {
  const normalised = normaliseForSearch(text);
  return normalised === "" ? [] : normalised.split(" ");
}

export function slugWords(slug: string): string {
  return slug.replaceAll("-", " ");
}

/** One entry per listed tool, in catalogue order. */
export function buildSearchIndex(source: readonly Category[]): SearchEntry[] {
  return source.flatMap((category) =>
    category.tools.map((tool) => {
      const route = toolPath(category, tool);
      const describingText = `${tool.name} ${tool.description} ${category.name}`;
      return {
        name: tool.name,
        slug: tool.slug,
        description: tool.description,
        categoryName: category.name,
        categorySlug: category.slug,
        route,
        searchText: normaliseForSearch(`${describingText} ${slugWords(tool.slug)} ${route}`),
        searchTerms: [...new Set(searchWords(describingText))],
      };
    }),
  );
}

export const searchIndex: readonly SearchEntry[] = buildSearchIndex(categories);
