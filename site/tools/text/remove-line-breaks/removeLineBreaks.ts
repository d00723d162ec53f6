import { splitLines } from "../textConventions";

export type JoinWith = "space" | "comma" | "semicolon" | "nothing";

export const JOIN_WITH_OPTIONS: readonly { readonly value: JoinWith; readonly label: string }[] = [
  { value: "space", label: "Space" },
  { value: "comma", label: "Comma" },
  { value: "semicolon", label: "Semicolon" },
  { value: "nothing", label: "Nothing" },
];

const SEPARATORS: Readonly<Record<JoinWith, string>> = { space: " ", comma: ", ", semicolon: "; ", nothing: "" };

export const DEFAULT_JOIN_WITH: JoinWith = "space";

/** The trimmed, non-empty lines joined into one line by the chosen separator. */
export function removeLineBreaks(text: string, joinWith: JoinWith): string {
  return splitLines(text)
    .map((line) => line.trim())
    .filter((line) => line !== "")
    .join(SEPARATORS[joinWith]);
}
