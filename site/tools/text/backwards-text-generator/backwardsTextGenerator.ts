import { splitLines } from "../textConventions";

export type ReverseMode = "letters" | "words" | "lines";

export const REVERSE_MODES: readonly { readonly value: ReverseMode; readonly label: string }[] = [
  { value: "letters", label: "Reverse Letters" },
  { value: "words", label: "Reverse Words" },
  { value: "lines", label: "Reverse Lines" },
];

export const DEFAULT_REVERSE_MODE: ReverseMode = "letters";

const CHUNK_LENGTH = 8192;

/** The UTF-16 code units in reverse order, built in chunks so that a long text stays quick. */
function reverseCodeUnits(text: string): string {
  const length = text.length;
  const reversed = new Uint16Array(length);
  for (let index = 0; index < length; index++) reversed[length - 1 - index] = text.charCodeAt(index);
  let result = "";
  for (let start = 0; start < length; start += CHUNK_LENGTH) {
    result += String.fromCharCode(...reversed.subarray(start, start + CHUNK_LENGTH));
  }
  return result;
}

/** Reverses one line's alternating runs of non-white-space and white space, keeping each run as it is. */
function reverseWordsOfLine(line: string): string {
  return line.split(/(\s+)/).reverse().join("");
}

/** The text reversed by UTF-16 code units, by words within each line, or by lines. */
export function reverseText(text: string, mode: ReverseMode): string {
  switch (mode) {
    case "letters":
      return reverseCodeUnits(text);
    case "words":
      return splitLines(text).map(reverseWordsOfLine).join("\n");
    case "lines":
      return splitLines(text).reverse().join("\n");
  }
}
