// The text rewrites the beautifiers, minifiers and inliner are built from. They work on the text as
// text, never on a tree, and each one runs in time linear in the text, so megabytes of input stay quick.

/** One rewrite of a whole text. */
export type RewriteStep = (text: string) => string;

/** Applies the steps in order, each to the result of the one before. */
export function runRewriteSteps(text: string, steps: readonly RewriteStep[]): string {
  return steps.reduce((current, step) => step(current), text);
}

export const trimText: RewriteStep = (text) => text.trim();

/** Every run of white space becomes one space. */
export const collapseWhiteSpace: RewriteStep = (text) => text.replace(/\s+/g, " ");

const WHITE_SPACE = /\s/;

interface SurroundingWhiteSpace {
  /** Whether the white space in front of the character is replaced too. */
  readonly before: boolean;
  /** Whether the white space after the character is replaced too. */
  readonly after: boolean;
}

/**
 * Replaces every occurrence of `character`, together with the white space around it that `around`
 * names, by `replacement`, left to right (white space taken by one occurrence is not seen by the next).
 * Works like the pattern `\s*{\s*` but without rescanning long runs of white space.
 */
export function replaceWithWhiteSpace(
  text: string,
  character: string,
  replacement: string,
  around: SurroundingWhiteSpace,
): string {
  const pieces: string[] = [];
  let copiedUpTo = 0;
  let found = text.indexOf(character);
  while (found !== -1) {
    let start = found;
    if (around.before) while (start > copiedUpTo && WHITE_SPACE.test(text[start - 1]!)) start -= 1;
    let end = found + character.length;
    if (around.after) while (end < text.length && WHITE_SPACE.test(text[end]!)) end += 1;
    pieces.push(text.slice(copiedUpTo, start), replacement);
    copiedUpTo = end;
    found = text.indexOf(character, end);
  }
  pieces.push(text.slice(copiedUpTo));
  return pieces.join("");
}

/**
 * Deletes every stretch from `open` to the nearest `close` after it, across lines. An `open` with no
 * `close` after it is left as it is.
 */
export function deleteDelimited(text: string, open: string, close: string): string {
  const pieces: string[] = [];
  let copiedUpTo = 0;
  for (;;) {
    const start = text.indexOf(open, copiedUpTo);
    if (start === -1) break;
    const closing = text.indexOf(close, start + open.length);
    if (closing === -1) break;
    pieces.push(text.slice(copiedUpTo, start));
    copiedUpTo = closing + close.length;
  }
  pieces.push(text.slice(copiedUpTo));
  return pieces.join("");
}

/** The choices of the "Indent" section. */
export type IndentChoice = "2" | "4" | "tab";

export function indentUnit(choice: IndentChoice): string {
  return choice === "tab" ? "\t" : " ".repeat(Number(choice));
}

interface BraceIndenting {
  readonly unit: string;
  /** Whether a (trimmed) line closes a block, so that it and the lines after it sit one level out. */
  readonly closesBlock: (line: string) => boolean;
}

/**
 * Re-indents brace-structured lines: each line is trimmed and written at the current depth; a closing
 * line first steps out (never past the margin), a line ending with "{" then steps in. Of every run of
 * empty lines only the first is kept, and the whole is trimmed.
 */
export function indentBraceLines(text: string, { unit, closesBlock }: BraceIndenting): string {
  const written: string[] = [];
  let depth = 0;
  let previousEmpty = false;
  for (const rawLine of text.split("\n")) {
    const line = rawLine.trim();
    if (line === "") {
      if (!previousEmpty) written.push("");
      previousEmpty = true;
      continue;
    }
    previousEmpty = false;
    if (closesBlock(line)) depth = Math.max(0, depth - 1);
    written.push(unit.repeat(depth) + line);
    if (line.endsWith("{")) depth += 1;
  }
  return written.join("\n").trim();
}
