// Where a new picture lands on the collage: no wider than half the board, its corner somewhere in the
// board's top left quarter.

/** The board's edge in pixels; the download has the same size. */
export const BOARD_SIZE = 800;
export const DEFAULT_BACKGROUND = "#ffffff";
export const MAX_FILES_PER_PICK = 10;
/** Selection border and corner handles. */
export const HANDLE_COLOUR = "#3b82f6";
export const HANDLE_SIZE = 12;

export interface Placement {
  /** Applied to width and height alike. */
  readonly scale: number;
  readonly left: number;
  readonly top: number;
}

/** A picture `width` wide, placed with two uniform draws in [0, 1). */
export function initialPlacement(width: number, draws: readonly [number, number]): Placement {
  const half = BOARD_SIZE / 2;
  return { scale: width > half ? half / width : 1, left: half * draws[0], top: half * draws[1] };
}

export const collageFileName = (epochMs: number) => `collage_${epochMs}.png`;

export const unreadableFilesMessage = (names: readonly string[]) =>
  `❌ Not added, as ${names.length === 1 ? "it could" : "they could"} not be read as an image: ${names.join(", ")}`;
