// A list of numbers from Start towards End by Step, each with a prefix and a suffix.

import type { Choice } from "../../../frame/widgets";
import { parseFloating, shortestNumberText } from "../../kits/numbers";

export type ListSeparator = "newline" | "comma" | "space" | "tab";

export const LIST_SEPARATORS: readonly Choice<ListSeparator>[] = [
  { value: "newline", label: "New line" },
  { value: "comma", label: "Comma" },
  { value: "space", label: "Space" },
  { value: "tab", label: "Tab" },
];

const JOINERS: Readonly<Record<ListSeparator, string>> = { newline: "\n", comma: ", ", space: " ", tab: "\t" };

/** The list stops here without a word. */
export const MAX_LIST_ITEMS = 10_000;

export interface ListSettings {
  readonly start: string;
  readonly end: string;
  readonly step: string;
  readonly separator: ListSeparator;
  readonly prefix: string;
  readonly suffix: string;
}

/**
 * The numbers Start, Start + Step, ... up to End (down to End for a negative step), added in double
 * precision and written as the shortest decimal that reads back. Undefined, meaning no list, when a field
 * is not a number, Step is 0, or Step points away from End.
 */
export function generateList({ start, end, step, separator, prefix, suffix }: ListSettings): string | undefined {
  const first = parseFloating(start);
  const last = parseFloating(end);
  const increment = parseFloating(step);
  if (first === undefined || last === undefined || increment === undefined || increment === 0) return undefined;
  if ((last > first && increment < 0) || (last < first && increment > 0)) return undefined;

  const items: string[] = [];
  const inRange = increment > 0 ? (x: number) => x <= last : (x: number) => x >= last;
  for (let x = first; inRange(x) && items.length < MAX_LIST_ITEMS; x += increment) {
    items.push(`${prefix}${shortestNumberText(x)}${suffix}`);
  }
  return items.join(JOINERS[separator]);
}
