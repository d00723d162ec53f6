// Reading the estimators' fields and writing figures that a typed value can push past the range of a
// double (1e308 and up): such a figure reads as a dash, never "Infinity" or "NaN".

import { parseFloating } from "../../kits/numbers";

/** A field's text read as a double; empty or unreadable text counts as 0. */
export function readFieldNumber(text: string): number {
  return parseFloating(text) ?? 0;
}

/** The text shown in place of a figure that has overflowed. */
export const OVERFLOWED_FIGURE = "—";

/** `write(value)` for a finite value, the dash otherwise. */
export function finiteFigure(value: number, write: (value: number) => string): string {
  return Number.isFinite(value) ? write(value) : OVERFLOWED_FIGURE;
}
