// The editor's model: the marks a user places over the pages, kept in canvas pixels of the page
// rendering, and the small rules about them that the page and the saving share.

/** One PDF point is this many canvas pixels in the page view. */
export const RENDER_SCALE = 1.5;

export type EditorTool = "text" | "draw" | "highlight";

export const FONT_SIZES = [10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 48, 64] as const;
export const LINE_WIDTHS = [1, 2, 3, 4, 5, 8, 10] as const;
export const HIGHLIGHT_COLOUR = "#FFFF00";
export const OPACITY_RANGE = { min: 0.1, max: 0.8, step: 0.05 } as const;

export interface ToolSettings {
  readonly text: string;
  readonly fontSize: number;
  /** "#rrggbb", shared by text and drawing. */
  readonly colour: string;
  readonly lineWidth: number;
  readonly opacity: number;
}

export const DEFAULT_SETTINGS: ToolSettings = { text: "Type here", fontSize: 16, colour: "#000000", lineWidth: 2, opacity: 0.35 };

export interface Point {
  readonly x: number;
  readonly y: number;
}

/** Text with (x, y) the left end of its baseline; the font size in canvas pixels. */
export interface TextEdit {
  readonly kind: "text";
  readonly page: number;
  readonly x: number;
  readonly y: number;
  readonly text: string;
  readonly fontSize: number;
  readonly colour: string;
}

export interface DrawEdit {
  readonly kind: "draw";
  readonly page: number;
  readonly points: readonly Point[];
  readonly colour: string;
  readonly lineWidth: number;
}

/** A rectangle with (x, y) its top-left corner. */
export interface HighlightEdit {
  readonly kind: "highlight";
  readonly page: number;
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
  readonly colour: string;
  readonly opacity: number;
}

export type Edit = TextEdit | DrawEdit | HighlightEdit;

export interface Rectangle {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** A highlight smaller than this in either direction is taken for a slip and not kept. */
const SMALLEST_HIGHLIGHT = 5;

/**
 * The pointer's position in the overlay's drawing pixels: its position in the element's on-screen
 * box, scaled by drawing size over shown size in each direction.
 */
export function pointerPosition(
  client: Point,
  box: { readonly left: number; readonly top: number; readonly width: number; readonly height: number },
  drawing: { readonly width: number; readonly height: number },
): Point {
  const scaleX = box.width > 0 ? drawing.width / box.width : 1;
  const scaleY = box.height > 0 ? drawing.height / box.height : 1;
  return { x: (client.x - box.left) * scaleX, y: (client.y - box.top) * scaleY };
}

/** The rectangle spanned by two corners, in any order. */
export function rectangleBetween(start: Point, end: Point): Rectangle {
  return {
    x: Math.min(start.x, end.x),
    y: Math.min(start.y, end.y),
    width: Math.abs(end.x - start.x),
    height: Math.abs(end.y - start.y),
  };
}

/** The highlight a drag from `start` to `end` leaves, or undefined when it is 5 pixels or less either way. */
export function highlightFromDrag(page: number, start: Point, end: Point, opacity: number): HighlightEdit | undefined {
  const rectangle = rectangleBetween(start, end);
  if (rectangle.width <= SMALLEST_HIGHLIGHT || rectangle.height <= SMALLEST_HIGHLIGHT) return undefined;
  return { kind: "highlight", page, ...rectangle, colour: HIGHLIGHT_COLOUR, opacity };
}

/** The stroke as an edit, or undefined for a single point (a click without a drag). */
export function strokeEdit(page: number, points: readonly Point[], colour: string, lineWidth: number): DrawEdit | undefined {
  return points.length > 1 ? { kind: "draw", page, points: [...points], colour, lineWidth } : undefined;
}

export function editsOfPage(edits: readonly Edit[], page: number): Edit[] {
  return edits.filter((edit) => edit.page === page);
}

export function saveCaption(editCount: number): string {
  return `Save PDF (${editCount} ${editCount === 1 ? "edit" : "edits"})`;
}

/** The saved copy's name: the picked name with its first ".pdf" turned into "_edited.pdf". */
export function editedFileName(name: string): string {
  return name.replace(".pdf", "_edited.pdf");
}

/** "#rrggbb" as red, green and blue from 0 to 1; anything else reads as black. */
export function rgbOfHex(hex: string): { red: number; green: number; blue: number } {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex);
  if (match === null) return { red: 0, green: 0, blue: 0 };
  const [red, green, blue] = match.slice(1).map((pair) => parseInt(pair, 16) / 255) as [number, number, number];
  return { red, green, blue };
}

/** The opacity as the percentage shown beside the slider. */
export function opacityPercent(opacity: number): string {
  return `${Math.round(opacity * 100)}%`;
}
