/** The lines of a text: the pieces between "\n" (a "\r" stays in its line; an empty text is one empty line). */
export function splitLines(text: string): string[] {
  return text.split("\n");
}
