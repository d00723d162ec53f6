import type { PDFDocument } from "pdf-lib";
import { parseFloating } from "../../kits/numbers";

export interface CropMargins {
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
  readonly left: number;
}

export interface PageBox {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

export const MARGINS_TOO_LARGE_MESSAGE = "Crop margins are too large — they exceed the page dimensions.";
export const NO_PAGES_MESSAGE = "This PDF has no pages.";

/** A margin field's value: the number typed, 0 when empty or unreadable, never below 0. */
export function marginValue(text: string): number {
  return Math.max(0, parseFloating(text) ?? 0);
}

export function roundToHundredths(value: number): number {
  return Math.round(value * 100) / 100;
}

/** True when the margins leave nothing of a page of this size. */
export function marginsExceedPage(page: { readonly width: number; readonly height: number }, margins: CropMargins): boolean {
  return margins.left + margins.right >= page.width || margins.top + margins.bottom >= page.height;
}

/**
 * The crop box for a page: its media box less the margins. A page too small for the margins in
 * one direction (a later, smaller page) keeps its full extent in that direction rather than
 * getting a box of no or negative size.
 */
export function croppedBox(media: PageBox, margins: CropMargins): PageBox {
  const horizontal = margins.left + margins.right < media.width;
  const vertical = margins.top + margins.bottom < media.height;
  return {
    x: horizontal ? media.x + margins.left : media.x,
    y: vertical ? media.y + margins.bottom : media.y,
    width: horizontal ? media.width - margins.left - margins.right : media.width,
    height: vertical ? media.height - margins.top - margins.bottom : media.height,
  };
}

/** "{w} × {h}" of what remains of the page, each rounded to two decimals. */
export function croppedSizeText(page: { readonly width: number; readonly height: number }, margins: CropMargins): string {
  const width = roundToHundredths(page.width - margins.left - margins.right);
  const height = roundToHundredths(page.height - margins.top - margins.bottom);
  return `${width} × ${height}`;
}

export function anyMargin(margins: CropMargins): boolean {
  return margins.top > 0 || margins.right > 0 || margins.bottom > 0 || margins.left > 0;
}

/**
 * Sets every page's crop box; the content outside stays in the file. The margins are checked
 * against the first page, and an empty document is refused.
 */
export function cropAllPages(document: PDFDocument, margins: CropMargins): void {
  const pages = document.getPages();
  const first = pages[0];
  if (first === undefined) throw new Error(NO_PAGES_MESSAGE);
  if (marginsExceedPage(first.getMediaBox(), margins)) throw new Error(MARGINS_TOO_LARGE_MESSAGE);
  for (const page of pages) {
    const box = croppedBox(page.getMediaBox(), margins);
    page.setCropBox(box.x, box.y, box.width, box.height);
  }
}

export function croppedFileName(fileName: string): string {
  return `cropped_${fileName}`;
}
