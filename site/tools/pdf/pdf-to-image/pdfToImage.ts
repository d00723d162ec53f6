import { encodeCanvas } from "../../image/encoding";
import { zipFiles, type ZipEntry } from "../../image/zip";
import type { PageProgressReport } from "../pageProgress";
import { openPdfForReading } from "../pdfReader";

export type PageImageType = "image/png" | "image/jpeg";

export const FORMAT_OPTIONS: readonly { value: PageImageType; label: string }[] = [
  { value: "image/png", label: "PNG (High Quality, Larger Size)" },
  { value: "image/jpeg", label: "JPEG (Good Quality, Smaller Size)" },
];

export const SCALE_RANGE = { min: 1, max: 4, step: 0.5, initial: 2 } as const;

const JPEG_QUALITY = 0.9;

/** The archive entry of page `pageNumber` (1-based). */
export function pageImageName(pageNumber: number, type: PageImageType): string {
  return `page_${pageNumber}.${type === "image/png" ? "png" : "jpg"}`;
}

/** The PDF's name with its first ".pdf" taken out, then "_images.zip". */
export function archiveName(pdfName: string): string {
  return `${pdfName.replace(".pdf", "")}_images.zip`;
}

/**
 * Every page drawn at the scale and encoded, one after another through one canvas, gathered in a
 * ZIP archive in page order.
 */
export async function pagesToImageArchive(
  file: Blob,
  type: PageImageType,
  scale: number,
  onPage: PageProgressReport = () => undefined,
): Promise<Blob> {
  const reading = await openPdfForReading(file);
  try {
    const canvas = document.createElement("canvas");
    const entries: ZipEntry[] = [];
    for (let pageNumber = 1; pageNumber <= reading.pageCount; pageNumber++) {
      onPage(pageNumber, reading.pageCount);
      await reading.renderPage(pageNumber, scale, canvas);
      entries.push({ name: pageImageName(pageNumber, type), data: await encodeCanvas(canvas, type, JPEG_QUALITY) });
    }
    return await zipFiles(entries);
  } finally {
    await reading.close();
  }
}
