import type { PdfTextItem } from "../pdfReader";

/** A piece of page text at the origin of its first glyph, in PDF user space (y grows upwards). */
export interface PlacedText {
  readonly text: string;
  readonly x: number;
  readonly y: number;
}

/** Items whose y lies less than this many points from a row's first item share its row. */
export const ROW_TOLERANCE = 5;
/** An item starting more than this many points right of the previous one starts a new cell. */
export const CELL_GAP = 20;

/** The page's text items that hold more than white space, placed by their text matrix. */
export function placedTexts(items: readonly PdfTextItem[]): PlacedText[] {
  return items
    .filter((item) => item.str.trim() !== "")
    .map((item) => ({ text: item.str, x: item.transform[4] ?? 0, y: item.transform[5] ?? 0 }));
}

/**
 * The page's text as rows of cells, top of the page first. A row keeps the y of the item that
 * opened it; in a row, items closer than the cell gap (start to start) run together into one cell.
 */
export function sheetRows(texts: readonly PlacedText[]): string[][] {
  const rows: PlacedText[][] = [];
  let rowY = 0;
  for (const text of [...texts].sort((a, b) => b.y - a.y)) {
    const current = rows.at(-1);
    if (current !== undefined && Math.abs(text.y - rowY) < ROW_TOLERANCE) {
      current.push(text);
    } else {
      rows.push([text]);
      rowY = text.y;
    }
  }
  return rows.map(cellsOf);
}

function cellsOf(row: readonly PlacedText[]): string[] {
  const cells: string[] = [];
  let previousX = 0;
  for (const [index, text] of [...row].sort((a, b) => a.x - b.x).entries()) {
    if (index === 0 || text.x - previousX > CELL_GAP) cells.push(text.text);
    else cells[cells.length - 1] += text.text;
    previousX = text.x;
  }
  return cells;
}

/** The saved workbook's name: the PDF's name without a final ".pdf" (any case), then ".xlsx". */
export function workbookName(pdfName: string): string {
  return `${pdfName.replace(/\.pdf$/i, "")}.xlsx`;
}
