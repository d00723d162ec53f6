/** The search page's address for a query: the trimmed query percent-encoded, or the bare page. */
export function searchPageHref(query: string): string {
  const trimmed = query.trim();
  return trimmed === "" ? "/search" : `/search?q=${encodeURIComponent(trimmed)}`;
}

/** The trimmed q parameter of an address's query string ("?q=json"). */
export function queryParameter(search: string): string {
  return (new URLSearchParams(search).get("q") ?? "").trim();
}
