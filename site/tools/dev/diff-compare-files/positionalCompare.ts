export type LineKind = "add" | "remove" | "same" | "change";

export interface LineRecord {
  readonly kind: LineKind;
  /** The line of text 1; absent for `add`. */
  readonly original?: string;
  /** The line of text 2; absent for `remove`. */
  readonly modified?: string;
  /** The position of the line in both texts, from 1. */
  readonly lineNumber: number;
}

export interface LineCounts {
  readonly add: number;
  readonly remove: number;
  readonly change: number;
}

function withoutWhiteSpaceDifferences(line: string): string {
  return line.replace(/\s+/g, " ").trim();
}

/**
 * Compares two texts line by line at equal positions (no search for inserted or moved lines). Lines
 * end at line feeds; a carriage return stays part of its line.
 */
export function compareByPosition(original: string, modified: string, ignoreWhiteSpace: boolean): LineRecord[] {
  const originalLines = original.split("\n");
  const modifiedLines = modified.split("\n");
  const normalise = ignoreWhiteSpace ? withoutWhiteSpaceDifferences : (line: string) => line;
  const lineCount = Math.max(originalLines.length, modifiedLines.length);
  const records: LineRecord[] = [];
  for (let index = 0; index < lineCount; index += 1) {
    const lineNumber = index + 1;
    const originalLine = originalLines[index];
    const modifiedLine = modifiedLines[index];
    if (originalLine === undefined) records.push({ kind: "add", modified: modifiedLine, lineNumber });
    else if (modifiedLine === undefined) records.push({ kind: "remove", original: originalLine, lineNumber });
    else {
      const kind = normalise(originalLine) === normalise(modifiedLine) ? "same" : "change";
      records.push({ kind, original: originalLine, modified: modifiedLine, lineNumber });
    }
  }
  return records;
}

/** How many records are additions, removals and changes; equal lines are not counted. */
export function countLineKinds(records: readonly LineRecord[]): LineCounts {
  const counts = { add: 0, remove: 0, change: 0, same: 0 };
  for (const record of records) counts[record.kind] += 1;
  return { add: counts.add, remove: counts.remove, change: counts.change };
}
