import { drawAndEncode, sizedCanvas } from "../canvasWork";
import type { ZipEntry } from "../zip";
import { coverRegion, FAVICON_SIZES, faviconFileName, ICO_SOURCE_SIZE, INSTRUCTIONS_HTML } from "./faviconSet";

/** The archive's entries in order, each square encoded by `encodeSquare(edge)`. */
export async function faviconEntries(encodeSquare: (edge: number) => Promise<Blob>): Promise<ZipEntry[]> {
  const entries: ZipEntry[] = [];
  for (const edge of FAVICON_SIZES) {
    const png = await encodeSquare(edge);
    entries.push({ name: faviconFileName(edge), data: png });
    if (edge === ICO_SOURCE_SIZE) entries.push({ name: "favicon.ico", data: png });
  }
  entries.push({ name: "instructions.html", data: INSTRUCTIONS_HTML });
  return entries;
}

/**
 * The picture's middle square, cut out at natural size. Scaling this rather than the whole picture
 * keeps the cut-off sides from blending into the squares' edge pixels.
 */
export function coverSquare(image: HTMLImageElement): HTMLCanvasElement {
  const region = coverRegion(image.naturalWidth, image.naturalHeight);
  const { canvas, context } = sizedCanvas(region.width, region.height);
  context.drawImage(image, -region.x, -region.y);
  return canvas;
}

/** The square scaled to one favicon's edge, as a PNG. */
export function encodeFaviconSquare(square: HTMLCanvasElement, edge: number): Promise<Blob> {
  return drawAndEncode(edge, edge, (context) => {
    context.imageSmoothingQuality = "high";
    context.drawImage(square, 0, 0, edge, edge);
  });
}
