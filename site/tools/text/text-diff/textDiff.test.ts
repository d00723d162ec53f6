import { describe, expect, it } from "vitest";
import { compareTexts, diffCounters, diffRowLine, MAX_TABLE_ENTRIES, TEXTS_TOO_LARGE_MESSAGE, type DiffRow } from "./textDiff";

/** Each row as "numberA numberB line", with "." for a missing number. */
function shown(original: string, modified: string): string[] {
  const comparison = compareTexts(original, modified);
  if (comparison.status !== "compared") throw new Error(comparison.message);
  return comparison.rows.map((row) => {
    const numberA = row.kind === "added" ? "." : row.numberA;
    const numberB = row.kind === "removed" ? "." : row.numberB;
    return `${numberA} ${numberB} ${diffRowLine(row)}`;
  });
}

describe("compareTexts", () => {
  it.each<[string, string, string, string[]]>([
    ["identical texts", "a\nb", "a\nb", ["1 1   a", "2 2   b"]],
    ["one line changed", "x", "y", ["1 . - x", ". 1 + y"]],
    ["a line removed", "a\nb\nc", "a\nc", ["1 1   a", "2 . - b", "3 2   c"]],
    ["an empty original", "", "a", ["1 . - ", ". 1 + a"]],
    ["a trailing line break in one text", "a\nb\n", "a\nb", ["1 1   a", "2 2   b", "3 . - "]],
    ["removed lines come before added ones in a block", "a\nb\nc\nd", "a\nX\nY\nd", ["1 1   a", "2 . - b", "3 . - c", ". 2 + X", ". 3 + Y", "4 4   d"]],
    ["a carriage return stays in its line", "a\r\nb", "a\nb", ["1 . - a\r", ". 1 + a", "2 2   b"]],
    ["walking back prefers the later match", "a", "a\na", [". 1 + a", "1 2   a"]],
  ])("%s", (_name, original, modified, rows) => {
    expect(shown(original, modified)).toEqual(rows);
  });

  it("reports texts whose table would be too large instead of building it", () => {
    // 3 and 4 lines need a table of 4 × 5 entries.
    expect(compareTexts("a\nb\nc", "a\nb\nc\nd", 19)).toEqual({ status: "tooLarge", message: TEXTS_TOO_LARGE_MESSAGE });
    expect(compareTexts("a\nb\nc", "a\nb\nc\nd", 20).status).toBe("compared");
    const lines = "\n".repeat(Math.ceil(Math.sqrt(MAX_TABLE_ENTRIES)));
    expect(compareTexts(lines, lines).status).toBe("tooLarge");
  });
});

describe("diffCounters", () => {
  const rowsOf = (original: string, modified: string): readonly DiffRow[] => {
    const comparison = compareTexts(original, modified);
    return comparison.status === "compared" ? comparison.rows : [];
  };

  it.each<[string, string, string[]]>([
    ["a\nb", "a\nb", ["Unchanged 2", "Added +0", "Removed -0"]],
    ["a\nb\nc", "a\nx\ny", ["Unchanged 1", "Added +2", "Removed -2"]],
  ])("counts ‹%s› against ‹%s›", (original, modified, counters) => {
    expect(diffCounters(rowsOf(original, modified)).map(({ label, value }) => `${label} ${value}`)).toEqual(counters);
  });
});
