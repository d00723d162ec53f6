import type { PDFDocument } from "pdf-lib";
import { parseFloating } from "../../kits/numbers";

export type PageSizeKey = "a4" | "letter" | "legal" | "a3" | "a5" | "tabloid" | "custom";

export interface PageSize {
  readonly width: number;
  readonly height: number;
}

export interface PageBox extends PageSize {
  readonly x: number;
  readonly y: number;
}

interface StandardSize extends PageSize {
  readonly key: Exclude<PageSizeKey, "custom">;
  readonly label: string;
}

export const STANDARD_SIZES: readonly StandardSize[] = [
  { key: "a4", label: "A4 (595 × 842 pt)", width: 595, height: 842 },
  { key: "letter", label: "Letter (612 × 792 pt)", width: 612, height: 792 },
  { key: "legal", label: "Legal (612 × 1008 pt)", width: 612, height: 1008 },
  { key: "a3", label: "A3 (842 × 1191 pt)", width: 842, height: 1191 },
  { key: "a5", label: "A5 (420 × 595 pt)", width: 420, height: 595 },
  { key: "tabloid", label: "Tabloid (792 × 1224 pt)", width: 792, height: 1224 },
];

export const SIZE_CHOICES: readonly { readonly value: PageSizeKey; readonly label: string }[] = [
  ...STANDARD_SIZES.map(({ key, label }) => ({ value: key, label })),
  { value: "custom", label: "Custom" },
];

export const INVALID_TARGET_MESSAGE = "Please enter valid width and height values greater than 0.";

export type TargetSize = { readonly ok: true; readonly size: PageSize } | { readonly ok: false; readonly error: string };

/** The size to resize to: a standard one, or the custom fields read as numbers that must be above 0. */
export function targetSize(key: PageSizeKey, widthText: string, heightText: string): TargetSize {
  if (key !== "custom") {
    const { width, height } = STANDARD_SIZES.find((size) => size.key === key)!;
    return { ok: true, size: { width, height } };
  }
  const width = parseFloating(widthText);
  const height = parseFloating(heightText);
  if (width === undefined || height === undefined || width <= 0 || height <= 0) {
    return { ok: false, error: INVALID_TARGET_MESSAGE };
  }
  return { ok: true, size: { width, height } };
}

/** How a page's content is scaled and then moved so that it lands on a page of the target size. */
export interface ContentPlacement {
  readonly scaleX: number;
  readonly scaleY: number;
  readonly offsetX: number;
  readonly offsetY: number;
}

/**
 * Keeping the aspect ratio, the content is scaled uniformly to fit and centred; otherwise it is
 * stretched to fill the target. The new page starts at (0, 0), so a media box that started
 * elsewhere has its origin moved there as well.
 */
export function contentPlacement(page: PageBox, target: PageSize, keepAspectRatio: boolean): ContentPlacement {
  const stretchX = target.width / page.width;
  const stretchY = target.height / page.height;
  const scaleX = keepAspectRatio ? Math.min(stretchX, stretchY) : stretchX;
  const scaleY = keepAspectRatio ? scaleX : stretchY;
  return {
    scaleX,
    scaleY,
    offsetX: (target.width - page.width * scaleX) / 2 - page.x * scaleX,
    offsetY: (target.height - page.height * scaleY) / 2 - page.y * scaleY,
  };
}

/** Progress after page `index` (0-based) of `count`, as a whole percentage. */
export function resizeProgress(index: number, count: number): number {
  return Math.round(((index + 1) / count) * 100);
}

/** Resizes one page: its content scaled and moved, its media and crop boxes set to the target. */
export function resizePage(document: PDFDocument, index: number, target: PageSize, keepAspectRatio: boolean): void {
  const page = document.getPage(index);
  const placement = contentPlacement(page.getMediaBox(), target, keepAspectRatio);
  page.scaleContent(placement.scaleX, placement.scaleY);
  page.translateContent(placement.offsetX, placement.offsetY);
  page.setMediaBox(0, 0, target.width, target.height);
  page.setCropBox(0, 0, target.width, target.height);
}

/** "report.pdf" resized to A4 is saved as "report_A4.pdf"; only the first ".pdf" is replaced. */
export function resizedFileName(fileName: string, key: PageSizeKey): string {
  const sizeName = key === "custom" ? "custom" : key.toUpperCase();
  return fileName.replace(".pdf", `_${sizeName}.pdf`);
}

export function resizedMessage(size: PageSize): string {
  return `✅ PDF resized successfully to ${size.width} × ${size.height} pt`;
}
