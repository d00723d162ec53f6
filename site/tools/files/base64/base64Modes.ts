import type { Choice } from "../../../frame/widgets";

export type Base64Mode = "text" | "file";

// The captions are drawn after the radio button, hence the leading space.
export const BASE64_MODES: readonly Choice<Base64Mode>[] = [
  { value: "text", label: " Text" },
  { value: "file", label: " File" },
];

/** "Encoding... 42%": the share of a long run done so far. */
export function progressText(action: string, done: number): string {
  return `${action}... ${Math.floor(done * 100)}%`;
}

/**
 * From this many characters on, a pasted Base64 text is held aside rather than put in the text area:
 * the web view takes more than a second per megabyte to lay out a text area's text.
 */
export const HELD_INPUT_LENGTH = 500_000;
