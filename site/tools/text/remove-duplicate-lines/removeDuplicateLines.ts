import { countOf } from "../../kits/numbers";
import { splitLines } from "../textConventions";

export interface DuplicateLinesRemoval {
  /** The kept lines in their first form and order, joined by "\n". */
  readonly result: string;
  readonly removedCount: number;
}

export const DEFAULT_CASE_SENSITIVE_COMPARISON = true;

/** Keeps the first of each set of equal lines; lines are compared untrimmed. */
export function removeDuplicateLines(text: string, caseSensitive: boolean): DuplicateLinesRemoval {
  const lines = splitLines(text);
  const seen = new Set<string>();
  const kept = lines.filter((line) => {
    const key = caseSensitive ? line : line.toLowerCase();
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
  return { result: kept.join("\n"), removedCount: lines.length - kept.length };
}

/** "Removed 1 duplicate line", "Removed 0 duplicate lines". */
export function removedLinesText(removedCount: number): string {
  return `Removed ${countOf(removedCount, "duplicate line")}`;
}
