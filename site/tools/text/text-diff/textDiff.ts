import { splitLines } from "../textConventions";

export type DiffRow =
  | { readonly kind: "same"; readonly numberA: number; readonly textA: string; readonly numberB: number; readonly textB: string }
  | { readonly kind: "removed"; readonly numberA: number; readonly textA: string }
  | { readonly kind: "added"; readonly numberB: number; readonly textB: string };

export type DiffRowKind = DiffRow["kind"];

export type TextComparison =
  | { readonly status: "compared"; readonly rows: readonly DiffRow[] }
  | { readonly status: "tooLarge"; readonly message: string };

export const TEXTS_TOO_LARGE_MESSAGE = "The texts are too large to compare.";

/** Largest table of (m + 1) × (n + 1) entries the comparison builds: 2 bytes each, so at most 50 MB. */
export const MAX_TABLE_ENTRIES = 25_000_000;

const LINE_PREFIXES: Readonly<Record<DiffRowKind, string>> = { same: "  ", added: "+ ", removed: "- " };

/** Replaces each line by a number that is the same exactly for identical lines, so the table compares numbers. */
function lineIdentities(linesA: readonly string[], linesB: readonly string[]): [Int32Array, Int32Array] {
  const identities = new Map<string, number>();
  const identify = (lines: readonly string[]) => {
    const numbers = new Int32Array(lines.length);
    lines.forEach((line, index) => {
      let identity = identities.get(line);
      if (identity === undefined) identities.set(line, (identity = identities.size));
      numbers[index] = identity;
    });
    return numbers;
  };
  return [identify(linesA), identify(linesB)];
}

/** L[i][j], flattened row by row: the length of the longest common subsequence of the first i and j lines. */
function commonSubsequenceTable(a: Int32Array, b: Int32Array): Uint16Array | Uint32Array {
  const width = b.length + 1;
  // Every entry is at most min(m, n), so two bytes suffice for any table below the size limit.
  const Table = Math.min(a.length, b.length) <= 0xffff ? Uint16Array : Uint32Array;
  const table = new Table((a.length + 1) * width);
  for (let i = 1; i <= a.length; i++) {
    const row = i * width;
    const above = row - width;
    for (let j = 1; j <= b.length; j++) {
      table[row + j] =
        a[i - 1] === b[j - 1]
          ? (table[above + j - 1] as number) + 1
          : Math.max(table[above + j] as number, table[row + j - 1] as number);
    }
  }
  return table;
}

function walkBack(linesA: readonly string[], linesB: readonly string[], a: Int32Array, b: Int32Array, table: Uint16Array | Uint32Array): DiffRow[] {
  const width = b.length + 1;
  const entry = (i: number, j: number) => table[i * width + j] as number;
  const reversedRows: DiffRow[] = [];
  let i = a.length;
  let j = b.length;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && a[i - 1] === b[j - 1]) {
      reversedRows.push({ kind: "same", numberA: i, textA: linesA[i - 1] as string, numberB: j, textB: linesB[j - 1] as string });
      i--;
      j--;
    } else if (j > 0 && (i === 0 || entry(i, j - 1) >= entry(i - 1, j))) {
      reversedRows.push({ kind: "added", numberB: j, textB: linesB[j - 1] as string });
      j--;
    } else {
      reversedRows.push({ kind: "removed", numberA: i, textA: linesA[i - 1] as string });
      i--;
    }
  }
  return reversedRows.reverse();
}

/** Compares two texts line by line through their longest common subsequence. */
export function compareTexts(original: string, modified: string, maxTableEntries = MAX_TABLE_ENTRIES): TextComparison {
  const linesA = splitLines(original);
  const linesB = splitLines(modified);
  const tooLarge = { status: "tooLarge", message: TEXTS_TOO_LARGE_MESSAGE } as const;
  if ((linesA.length + 1) * (linesB.length + 1) > maxTableEntries) return tooLarge;
  const [a, b] = lineIdentities(linesA, linesB);
  let table: Uint16Array | Uint32Array;
  try {
    table = commonSubsequenceTable(a, b);
  } catch (error) {
    // The web view may refuse even an allowed table when memory is short.
    if (error instanceof RangeError) return tooLarge;
    throw error;
  }
  return { status: "compared", rows: walkBack(linesA, linesB, a, b, table) };
}

/** The three counters above the rows: "Unchanged" N, "Added" +N, "Removed" -N. */
export function diffCounters(rows: readonly DiffRow[]): readonly { readonly label: string; readonly value: string }[] {
  const count = (kind: DiffRowKind) => rows.filter((row) => row.kind === kind).length;
  return [
    { label: "Unchanged", value: String(count("same")) },
    { label: "Added", value: `+${count("added")}` },
    { label: "Removed", value: `-${count("removed")}` },
  ];
}

/** The row's line as shown: "+ ", "- " or two spaces, then the line. */
export function diffRowLine(row: DiffRow): string {
  return LINE_PREFIXES[row.kind] + (row.kind === "added" ? row.textB : row.textA);
}
