import type { PDFDocument } from "pdf-lib";
import { parseFloating } from "../../kits/numbers";
import { pdfLib } from "../pdfDocuments";

export type NumberPosition = "bottom-left" | "bottom-center" | "bottom-right" | "top-left" | "top-center" | "top-right";
export type NumberFormat = "number" | "pageOfTotal";

export const POSITION_CHOICES: readonly { value: NumberPosition; label: string }[] = [
  { value: "bottom-left", label: "↙ Bottom Left" },
  { value: "bottom-center", label: "↓ Bottom Center" },
  { value: "bottom-right", label: "↘ Bottom Right" },
  { value: "top-left", label: "↖ Top Left" },
  { value: "top-center", label: "↑ Top Center" },
  { value: "top-right", label: "↗ Top Right" },
];

export const FORMAT_CHOICES: readonly { value: NumberFormat; label: string }[] = [
  { value: "number", label: "1, 2, 3..." },
  { value: "pageOfTotal", label: "1 / 10" },
];

/** Distance of a label from the page's edges, in points. */
const MARGIN = 30;
const LABEL_GREY = 0.3;

export const ZERO_FONT_SIZE_MESSAGE = "Enter a font size greater than 0.";

/** A number field's text as typed; an empty (or unreadable) field counts as 0. */
export function fieldNumber(text: string): number {
  return parseFloating(text) ?? 0;
}

/** A font size from its field, refused when it would draw nothing (empty, 0 or negative). */
export function stampFontSize(text: string): number {
  const size = fieldNumber(text);
  if (!(size > 0)) throw new Error(ZERO_FONT_SIZE_MESSAGE);
  return size;
}

/** The label of page `index` (0-based) of `pageCount`, numbered from `start`. */
export function pageLabel(index: number, pageCount: number, start: number, format: NumberFormat): string {
  const shown = index + start;
  return format === "number" ? `${shown}` : `${shown} / ${pageCount + start - 1}`;
}

/** The baseline start of a label `textWidth` wide at `size` on a page of `width` × `height` points. */
export function labelPosition(
  position: NumberPosition,
  width: number,
  height: number,
  textWidth: number,
  size: number,
): { x: number; y: number } {
  const [vertical, horizontal] = position.split("-") as ["bottom" | "top", "left" | "center" | "right"];
  const x = horizontal === "left" ? MARGIN : horizontal === "center" ? width / 2 - textWidth / 2 : width - textWidth - MARGIN;
  const y = vertical === "bottom" ? MARGIN : height - MARGIN - size;
  return { x, y };
}

export interface NumberingOptions {
  readonly position: NumberPosition;
  readonly size: number;
  readonly start: number;
  readonly format: NumberFormat;
}

/** Draws the labels onto every page of the document, in Helvetica, dark grey. */
export async function stampPageNumbers(document: PDFDocument, options: NumberingOptions): Promise<void> {
  const { StandardFonts, rgb } = await pdfLib();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const pages = document.getPages();
  pages.forEach((page, index) => {
    const label = pageLabel(index, pages.length, options.start, options.format);
    const { width, height } = page.getSize();
    // Positions are measured from the media box's lower-left corner, wherever that lies.
    const origin = page.getMediaBox();
    const { x, y } = labelPosition(options.position, width, height, font.widthOfTextAtSize(label, options.size), options.size);
    page.drawText(label, {
      x: origin.x + x,
      y: origin.y + y,
      size: options.size,
      font,
      color: rgb(LABEL_GREY, LABEL_GREY, LABEL_GREY),
    });
  });
}

export const numberedFileName = (name: string) => `numbered_${name}`;
