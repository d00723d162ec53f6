/**
 * What the Word to HTML and Word to Text pages do with a Word document reader's output: the HTML
 * cleaning, the text counts, and the pages' fixed texts.
 */

/** Reads a .docx file's bytes; either operation rejects when the bytes are not a readable document. */
export interface WordDocumentReader {
  readonly convertToHtml: (document: ArrayBuffer) => Promise<string>;
  readonly extractRawText: (document: ArrayBuffer) => Promise<string>;
}

export type WordReadResult = { readonly ok: true; readonly text: string } | { readonly ok: false; readonly message: string };

export const wordDocumentTexts = {
  uploadHeading: "Upload Document",
  accept: ".docx,.doc,application/vnd.openxmlformats-officedocument.wordprocessingml.document",
  dropTitle: "Drop a Word document here or click to browse",
  selectedPrefix: "Selected: ",
} as const;

export const wordToHtmlTexts = {
  actionLabel: "Convert to HTML",
  busyLabel: "Converting...",
  resultHeading: "HTML Output",
  resultRows: 10,
  copyLabel: "Copy",
  previewHeading: "Preview",
  failureMessage: "Failed to convert the document. Please ensure it is a valid .docx file.",
} as const;

export const wordToTextTexts = {
  actionLabel: "Extract Text",
  busyLabel: "Extracting...",
  resultHeading: "Extracted Text",
  resultRows: 10,
  copyLabel: "Copy",
  failureMessage: "Failed to extract text. Please ensure it is a valid .docx file.",
} as const;

const styleAttributePattern = /\s+(?:class|style)\s*=\s*(?:"[^"]*"|'[^']*')/gi;
const blankElementPattern = /<([a-z][\w-]*)(?:\s[^>]*)?>\s*<\/\1\s*>/gi;
const blockClosingTagPattern = /<\/(?:p|div|h[1-6]|ul|ol|li|table|tr|td|th|thead|tbody|blockquote)\s*>/gi;

/** The reader's HTML without class and style attributes or blank elements, one block per line. */
export function cleanWordHtml(html: string): string {
  return html
    .replace(/<[^>]+>/g, (tag) => tag.replace(styleAttributePattern, ""))
    .replace(blankElementPattern, "")
    .replace(/\s+/g, " ")
    .trim()
    .replace(blockClosingTagPattern, "$&\n")
    .replace(/<br(?=[\s/>])[^>]*>/gi, "<br>\n")
    .replace(/<hr(?=[\s/>])[^>]*>/gi, "<hr>\n")
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "")
    .join("\n");
}

export interface TextCounts {
  readonly characters: number;
  readonly words: number;
}

export function countText(text: string): TextCounts {
  const trimmed = text.trim();
  return { characters: text.length, words: trimmed === "" ? 0 : trimmed.split(/\s+/).length };
}

/** "1,234 characters · 200 words", grouped in the given (default: the user's) locale. */
export function describeTextCounts(text: string, locales?: Intl.LocalesArgument): string {
  const { characters, words } = countText(text);
  return `${characters.toLocaleString(locales)} characters · ${words.toLocaleString(locales)} words`;
}

async function readWith(read: () => Promise<string>, failureMessage: string): Promise<WordReadResult> {
  try {
    return { ok: true, text: await read() };
  } catch {
    return { ok: false, message: failureMessage };
  }
}

/** The document as cleaned HTML, or the page's failure message. */
export function readWordAsHtml(document: ArrayBuffer, reader: WordDocumentReader): Promise<WordReadResult> {
  return readWith(async () => cleanWordHtml(await reader.convertToHtml(document)), wordToHtmlTexts.failureMessage);
}

/** The document's raw text, unchanged, or the page's failure message. */
export function readWordAsText(document: ArrayBuffer, reader: WordDocumentReader): Promise<WordReadResult> {
  return readWith(() => reader.extractRawText(document), wordToTextTexts.failureMessage);
}
