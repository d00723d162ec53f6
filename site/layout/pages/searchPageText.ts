/** The query as the search page quotes it. */
function quoted(query: string): string {
  return `“${query}”`;
}

/** "1 result for “x”", "2 results for “x”". */
export function resultsHeading(count: number, query: string): string {
  return `${count} result${count === 1 ? "" : "s"} for ${quoted(query)}`;
}

export function noMatchesHeading(query: string): string {
  return `No tools matched ${quoted(query)}`;
}

/** A category card's count line: "1 tools" too, as the other pages count. */
export function toolCountText(count: number): string {
  return `${count} tools`;
}
