import { findCategory, findTool } from "../../catalogue/lookups";
import { withoutTrailingSlash } from "../../catalogue/paths";
import type { Category, Tool } from "../../catalogue/types";
import { findToolRoute } from "../../routeRegistry";

/** What a path shows, as far as its head metadata is concerned. */
export type PageKind =
  | { readonly kind: "home" }
  | { readonly kind: "search" }
  | { readonly kind: "contact" }
  | { readonly kind: "about" }
  | { readonly kind: "open" }
  | { readonly kind: "category"; readonly category: Category }
  | { readonly kind: "listed-tool"; readonly category: Category; readonly tool: Tool }
  | { readonly kind: "unlisted-tool" }
  | { readonly kind: "not-found" };

const fixedPages: ReadonlyMap<string, PageKind> = new Map([
  ["/", { kind: "home" }],
  ["/search", { kind: "search" }],
  ["/contact", { kind: "contact" }],
  ["/about", { kind: "about" }],
  ["/open", { kind: "open" }],
]);

const notFound: PageKind = { kind: "not-found" };

/** Paths the router draws the not-found content for (including the pre-rendered "/404") are "not-found". */
export function classifyPage(pathname: string): PageKind {
  const path = withoutTrailingSlash(pathname);
  const fixedPage = fixedPages.get(path);
  if (fixedPage) return fixedPage;

  const [categorySlug = "", toolSlug, ...deeper] = path.split("/").slice(1);
  if (deeper.length > 0) return notFound;
  const category = findCategory(categorySlug);
  if (toolSlug === undefined) return category ? { kind: "category", category } : notFound;

  const tool = category && findTool(category, toolSlug);
  if (category && tool) return { kind: "listed-tool", category, tool };
  return findToolRoute(categorySlug, toolSlug) ? { kind: "unlisted-tool" } : notFound;
}
