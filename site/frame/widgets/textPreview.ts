/**
 * How much of a result a read-only text area shows. A browser lays out all of a text area's text, which
 * takes seconds for a few megabytes; the copy button still takes the whole result.
 */
export const RESULT_PREVIEW_LENGTH = 100_000;

export interface TextPreview {
  readonly shown: string;
  readonly truncated: boolean;
}

function isHighSurrogate(code: number): boolean {
  return code >= 0xd800 && code <= 0xdbff;
}

/** The text, or its first `limit` UTF-16 units when it is longer, never ending inside a surrogate pair. */
export function previewOfText(text: string, limit: number = RESULT_PREVIEW_LENGTH): TextPreview {
  if (text.length <= limit) return { shown: text, truncated: false };
  const end = isHighSurrogate(text.charCodeAt(limit - 1)) ? limit - 1 : limit;
  return { shown: text.slice(0, end), truncated: true };
}

const countFormat = new Intl.NumberFormat("en-US");

export function previewNote(shownLength: number, totalLength: number): string {
  return `Showing the first ${countFormat.format(shownLength)} of ${countFormat.format(totalLength)} characters. Copying takes the whole text.`;
}
