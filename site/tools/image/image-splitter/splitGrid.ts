import { leadingIntegerInRange } from "../../kits/numbers";

/** The most columns or rows a split takes: the fields' maximum, so that a typed 1000 cannot freeze the page. */
export const MAX_GRID_COUNT = 20;

/** Columns or rows as typed: the leading integer, 3 when empty, zero or unreadable, within 1..20. */
export function gridCount(text: string): number {
  return leadingIntegerInRange(text, { fallback: 3, min: 1, max: MAX_GRID_COUNT });
}

export interface SplitGrid {
  readonly columns: number;
  readonly rows: number;
  readonly pieceWidth: number;
  readonly pieceHeight: number;
}

export function splitGrid(width: number, height: number, columns: number, rows: number): SplitGrid {
  return { columns, rows, pieceWidth: Math.floor(width / columns), pieceHeight: Math.floor(height / rows) };
}

/** "9 pieces — Each: 266 × 200 px" */
export function gridLine({ columns, rows, pieceWidth, pieceHeight }: SplitGrid): string {
  return `${columns * rows} pieces — Each: ${pieceWidth} × ${pieceHeight} px`;
}

/** Why the image cannot be cut into this grid (a piece would have no pixels), or undefined when it can. */
export function gridProblem({ columns, rows, pieceWidth, pieceHeight }: SplitGrid): string | undefined {
  if (pieceWidth >= 1 && pieceHeight >= 1) return undefined;
  return `❌ The image is too small for ${columns} × ${rows} pieces: each piece needs at least 1 × 1 px.`;
}

export interface PieceRegion {
  /** 1-based, reading order. */
  readonly number: number;
  readonly row: number;
  readonly column: number;
  readonly x: number;
  readonly y: number;
  readonly fileName: string;
}

/** The pieces in reading order; the right W mod C and bottom H mod R pixels are in none. */
export function pieceRegions({ columns, rows, pieceWidth, pieceHeight }: SplitGrid): PieceRegion[] {
  const pieces: PieceRegion[] = [];
  for (let index = 0; index < columns * rows; index += 1) {
    const row = Math.floor(index / columns) + 1;
    const column = (index % columns) + 1;
    pieces.push({
      number: index + 1,
      row,
      column,
      x: (column - 1) * pieceWidth,
      y: (row - 1) * pieceHeight,
      fileName: `piece_${row}_${column}.png`,
    });
  }
  return pieces;
}
