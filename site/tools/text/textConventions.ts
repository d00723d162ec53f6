/** A uniform random number in [0, 1); tools take one so that tests can fix the draws. */
export type RandomSource = () => number;

/** The lines of a text: the pieces between "\n" (a "\r" stays in its line; an empty text is one empty line). */
export function splitLines(text: string): string[] {
  return text.split("\n");
}
