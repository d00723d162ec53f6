import { parseFloating } from "../../kits/numbers";

/** A field's text read as a double; empty or unreadable text counts as 0. */
export function readFieldNumber(text: string): number {
  return parseFloating(text) ?? 0;
}
