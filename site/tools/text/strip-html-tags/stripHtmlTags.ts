export interface StripHtmlOptions {
  readonly preserveLineBreaks: boolean;
  readonly decodeEntities: boolean;
}

export const DEFAULT_STRIP_HTML_OPTIONS: StripHtmlOptions = { preserveLineBreaks: true, decodeEntities: true };

/** Parses a text as a whole HTML document, without running its scripts. */
export type HtmlDocumentParser = (html: string) => Document;

const parseWithDomParser: HtmlDocumentParser = (html) => new DOMParser().parseFromString(html, "text/html");

function markLineBreaks(html: string): string {
  return html
    .replace(/<br\s*\/?>/gi, "\n")
    .replace(/<\/(?:p|div|h[1-6]|li|tr|blockquote)>/gi, "\n")
    .replace(/<\/(?:ul|ol|table)>/gi, "\n\n");
}

function bodyText(document: Document): string {
  const text = document.body?.textContent;
  if (text == null) throw new Error("The parsed document has no body");
  return text;
}

/**
 * Decodes the character references of a text the way the parser does in text content. Every "<" is
 * written as a reference first so that no tag can form, and every "\r" so that the parser keeps it;
 * the explicit body start tag keeps leading white space in the body.
 */
function decodeCharacterReferences(text: string, parse: HtmlDocumentParser): string {
  const inert = text.replace(/</g, "&lt;").replace(/\r/g, "&#13;");
  return bodyText(parse(`<body>${inert}`));
}

function removeTagsPlainly(html: string): string {
  return html.replace(/<[^>]*>/g, "");
}

/** The readable text of an HTML fragment; empty when the input is only white space. */
export function stripHtmlTags(
  html: string,
  { preserveLineBreaks, decodeEntities }: StripHtmlOptions,
  parse: HtmlDocumentParser = parseWithDomParser,
): string {
  if (html.trim() === "") return "";
  try {
    let text = bodyText(parse(preserveLineBreaks ? markLineBreaks(html) : html));
    if (decodeEntities) text = decodeCharacterReferences(text, parse);
    return preserveLineBreaks ? text.replace(/\n{3,}/g, "\n\n") : text;
  } catch {
    return removeTagsPlainly(html);
  }
}
