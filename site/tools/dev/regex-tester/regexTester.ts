export const DEFAULT_PATTERN = "[a-z]+";
export const DEFAULT_FLAGS = "g";
export const DEFAULT_TEST_STRING = "Hello world! This is a test.";

/** A global search stops recording here. */
export const MAX_RECORDED_MATCHES = 1002;
/** A pattern still running on the text after this long is stopped. */
export const PATTERN_TIME_LIMIT_MS = 2000;
export const PATTERN_STOPPED_MESSAGE = "Stopped: the pattern took too long on this text.";
export const NO_MATCH_TEXT = "No match";

export interface RegexMatch {
  readonly text: string;
  readonly index: number;
}

export interface RegexJob {
  readonly pattern: string;
  readonly flags: string;
  readonly text: string;
}

export interface RegexRun {
  /** The compiler's message when the pattern or a flag is invalid. */
  readonly error?: string;
  readonly matches: readonly RegexMatch[];
}

/** The compiler's message for a pattern and flags that do not compile, else undefined. */
export function patternError(pattern: string, flags: string): string | undefined {
  try {
    new RegExp(pattern, flags);
    return undefined;
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  }
}

/** Where a search goes on after an empty match at `index`: one character on, a whole code point in Unicode mode. */
function afterEmptyMatch(text: string, index: number, unicode: boolean): number {
  if (unicode && index + 1 < text.length) {
    const code = text.charCodeAt(index);
    const next = text.charCodeAt(index + 1);
    if (code >= 0xd800 && code <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) return index + 2;
  }
  return index + 1;
}

/**
 * The matches of the pattern in the text: every one with the "g" flag (up to the cap), else the first.
 * An empty pattern matches nothing.
 */
export function findMatches({ pattern, flags, text }: RegexJob): RegexRun {
  if (pattern === "") return { matches: [] };
  let regex: RegExp;
  try {
    regex = new RegExp(pattern, flags);
  } catch (error) {
    return { error: error instanceof Error ? error.message : String(error), matches: [] };
  }
  if (!regex.global) {
    const match = regex.exec(text);
    return { matches: match === null ? [] : [{ text: match[0], index: match.index }] };
  }
  const matches: RegexMatch[] = [];
  const unicode = regex.unicode || regex.flags.includes("v");
  while (matches.length < MAX_RECORDED_MATCHES) {
    const match = regex.exec(text);
    if (match === null) break;
    matches.push({ text: match[0], index: match.index });
    // An empty match leaves the search where it was; step past it or the search never ends.
    if (match[0] === "") {
      if (regex.lastIndex >= text.length) break;
      regex.lastIndex = afterEmptyMatch(text, regex.lastIndex, unicode);
    }
  }
  return { matches };
}

export interface TextSegment {
  readonly text: string;
  readonly highlighted: boolean;
}

/**
 * The text cut into plain stretches and matched ones, in order, for a display that shows it as text.
 * Matches starting beyond the text (it may be the shown start of a longer one) are left out, one
 * running past its end is cut there, and empty matches show nothing.
 */
export function highlightSegments(text: string, matches: readonly RegexMatch[]): TextSegment[] {
  const segments: TextSegment[] = [];
  let position = 0;
  for (const match of matches) {
    if (match.index >= text.length) break;
    const end = Math.min(text.length, match.index + match.text.length);
    if (match.index > position) segments.push({ text: text.slice(position, match.index), highlighted: false });
    if (end > match.index) segments.push({ text: text.slice(match.index, end), highlighted: true });
    position = Math.max(position, end);
  }
  if (position < text.length) segments.push({ text: text.slice(position), highlighted: false });
  return segments;
}

const countFormat = new Intl.NumberFormat("en-US");

/** Under a display that shows only the start of a very long test string. */
export function shownStartNote(shownLength: number, totalLength: number): string {
  return `Showing the first ${countFormat.format(shownLength)} of ${countFormat.format(totalLength)} characters.`;
}
