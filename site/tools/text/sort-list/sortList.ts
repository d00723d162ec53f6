import { splitLines } from "../textConventions";
import { stableMergeSort } from "./stableMergeSort";

export type SortOrder = "ascending" | "descending";
export type SortType = "alphabetical" | "numeric";

export interface SortListOptions {
  readonly order: SortOrder;
  readonly type: SortType;
  readonly caseSensitive: boolean;
}

export const SORT_ORDERS: readonly { readonly value: SortOrder; readonly label: string }[] = [
  { value: "ascending", label: " Ascending (A→Z)" },
  { value: "descending", label: " Descending (Z→A)" },
];

export const SORT_TYPES: readonly { readonly value: SortType; readonly label: string }[] = [
  { value: "alphabetical", label: " Alphabetical" },
  { value: "numeric", label: " Numeric" },
];

export const DEFAULT_SORT_LIST_OPTIONS: SortListOptions = { order: "ascending", type: "alphabetical", caseSensitive: false };

// English has no tailoring of its own, so this is the root collation in every user's locale;
// lower case sorts before upper case among otherwise equal letters.
const rootCollator = new Intl.Collator("en", { caseFirst: "lower" });

/**
 * The decimal number a line begins with, after leading white space: the longest valid prefix of
 * sign, digits, fraction and exponent, or "Infinity". NaN when the line has none.
 */
export function leadingNumber(line: string): number {
  return Number.parseFloat(line);
}

/** Lines without a leading number have no value and compare as equal to every line, as does ∞ with ∞. */
function compareNumbers(a: number, b: number): number {
  const difference = a - b;
  return Number.isNaN(difference) ? 0 : difference;
}

function sortKeyed<Key>(lines: readonly string[], keyOf: (line: string) => Key, compare: (a: Key, b: Key) => number, order: SortOrder) {
  const direction = order === "ascending" ? 1 : -1;
  const entries = lines.map((line) => ({ line, key: keyOf(line) }));
  return stableMergeSort(entries, (a, b) => direction * compare(a.key, b.key)).map((entry) => entry.line);
}

/** The lines that are not blank, sorted stably and joined by "\n"; kept lines are not trimmed. */
export function sortList(text: string, { order, type, caseSensitive }: SortListOptions): string {
  const lines = splitLines(text).filter((line) => line.trim() !== "");
  const sorted =
    type === "numeric"
      ? sortKeyed(lines, leadingNumber, compareNumbers, order)
      : sortKeyed(lines, (line) => (caseSensitive ? line : line.toLowerCase()), rootCollator.compare, order);
  return sorted.join("\n");
}
