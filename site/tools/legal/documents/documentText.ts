// The plain-text layout shared by the legal documents: blocks of lines, one empty line between blocks.

/** One block: a single line, or several lines kept together with single line feeds. */
export type DocumentBlock = string | readonly string[];

export function documentText(blocks: readonly DocumentBlock[]): string {
  return blocks.map((block) => (typeof block === "string" ? block : block.join("\n"))).join("\n\n");
}

export function bulletLines(items: readonly string[]): string[] {
  return items.map((item) => `• ${item}`);
}

/** The two contact lines; a line is left empty when its field is. */
export function contactBlock(email: string, url: string, visitingCaption: string): DocumentBlock {
  return [email === "" ? "" : `• By email: ${email}`, url === "" ? "" : `${visitingCaption}${url}`];
}

export function closingBlock(sentence: string): DocumentBlock {
  return ["---", sentence];
}

/** How the documents name the site: its address as typed, or "this website" without one. */
export function siteReference(url: string): string {
  return url === "" ? "this website" : url;
}

/** A name of nothing but white space counts as missing; any other name is used exactly as typed. */
export function isBlankName(name: string): boolean {
  return name.trim() === "";
}

/** The calendar date of an instant in UTC, as "YYYY-MM-DD". */
export function utcDateText(instant: Date): string {
  return instant.toISOString().slice(0, 10);
}
