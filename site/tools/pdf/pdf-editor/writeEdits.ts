import type { PDFDocument, PDFPage } from "pdf-lib";
import { loadPdfForEditing, pdfLib } from "../pdfDocuments";
import { RENDER_SCALE, rgbOfHex, type Edit, type Point } from "./edits";

/** How a page is shown: its visible box in PDF points and its quarter turns, as the renderer lays it out. */
export interface PageFrame {
  /** The visible box: left, bottom, right, top in points. */
  readonly box: readonly [number, number, number, number];
  /** 0, 90, 180 or 270 degrees clockwise. */
  readonly rotation: number;
}

/** The frame of an unturned page of this size with its box at the origin. */
export const plainFrame = (width: number, height: number): PageFrame => ({ box: [0, 0, width, height], rotation: 0 });

/**
 * The PDF point under a point of the page's rendering at RENDER_SCALE. Canvas y grows downwards and
 * PDF y upwards; a turned page is turned back first, so a mark lands where it was placed.
 */
export function pdfPointOf(canvas: Point, frame: PageFrame): Point {
  const [left, bottom, right, top] = frame.box;
  const width = (right - left) * RENDER_SCALE;
  const height = (top - bottom) * RENDER_SCALE;
  // The point in the unturned rendering.
  const [x, y] =
    frame.rotation === 90
      ? [canvas.y, height - canvas.x]
      : frame.rotation === 180
        ? [width - canvas.x, height - canvas.y]
        : frame.rotation === 270
          ? [width - canvas.y, canvas.x]
          : [canvas.x, canvas.y];
  return { x: left + x / RENDER_SCALE, y: top - y / RENDER_SCALE };
}

function frameOf(page: PDFPage): PageFrame {
  const crop = page.getCropBox();
  const media = page.getMediaBox();
  // The renderer shows the crop box clipped to the media box.
  const left = Math.max(crop.x, media.x);
  const bottom = Math.max(crop.y, media.y);
  const right = Math.min(crop.x + crop.width, media.x + media.width);
  const top = Math.min(crop.y + crop.height, media.y + media.height);
  const rotation = (((page.getRotation().angle % 360) + 360) % 360) as number;
  return { box: right > left && top > bottom ? [left, bottom, right, top] : [media.x, media.y, media.x + media.width, media.y + media.height], rotation: rotation % 90 === 0 ? rotation : 0 };
}

/** Writes the edits into the document as page content, in list order; edits of missing pages are skipped. */
export async function writeEdits(document: PDFDocument, edits: readonly Edit[]): Promise<void> {
  const { StandardFonts, degrees, rgb } = await pdfLib();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const pages = document.getPages();
  const colourOf = (hex: string) => {
    const { red, green, blue } = rgbOfHex(hex);
    return rgb(red, green, blue);
  };
  for (const edit of edits) {
    const page = pages[edit.page - 1];
    if (page === undefined) continue;
    const frame = frameOf(page);
    const toPdf = (point: Point) => pdfPointOf(point, frame);
    switch (edit.kind) {
      case "text":
        page.drawText(edit.text, {
          ...toPdf(edit),
          font,
          size: edit.fontSize / RENDER_SCALE,
          color: colourOf(edit.colour),
          // Turned with the page, so the text reads across the page as it was placed.
          rotate: degrees(frame.rotation),
        });
        break;
      case "draw": {
        const color = colourOf(edit.colour);
        const thickness = edit.lineWidth / RENDER_SCALE;
        for (let index = 1; index < edit.points.length; index += 1) {
          page.drawLine({ start: toPdf(edit.points[index - 1]!), end: toPdf(edit.points[index]!), thickness, color });
        }
        break;
      }
      case "highlight": {
        const corner = toPdf(edit);
        const opposite = toPdf({ x: edit.x + edit.width, y: edit.y + edit.height });
        page.drawRectangle({
          x: Math.min(corner.x, opposite.x),
          y: Math.min(corner.y, opposite.y),
          width: Math.abs(opposite.x - corner.x),
          height: Math.abs(opposite.y - corner.y),
          color: rgb(1, 1, 0),
          opacity: edit.opacity,
        });
        break;
      }
    }
  }
}

/** The source document with the edits written in. */
export async function editedDocument(source: Uint8Array, edits: readonly Edit[]): Promise<PDFDocument> {
  const document = await loadPdfForEditing(new Blob([source as Uint8Array<ArrayBuffer>]));
  await writeEdits(document, edits);
  return document;
}
