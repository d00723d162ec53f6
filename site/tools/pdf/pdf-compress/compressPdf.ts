import type { PDFDocument } from "pdf-lib";
import type { CompressionOptions } from "../../image/compression";
import { formatFixed } from "../../kits/numbers";
import { addImagePage, embeddableKindOf } from "../jpg-to-pdf/imagePages";
import { pdfLib } from "../pdfDocuments";
import type { PageProgressReport } from "../pageProgress";
import type { PdfReading } from "../pdfReader";

export type CompressionLevel = "light" | "recommended" | "extreme";

export interface LevelSettings {
  /** The JPEG quality the compression starts from. */
  readonly quality: number;
  /** Render scale: canvas pixels per PDF point. */
  readonly scale: number;
}

export const COMPRESSION_LEVELS: Record<CompressionLevel, LevelSettings> = {
  light: { quality: 0.8, scale: 2 },
  recommended: { quality: 0.6, scale: 1.5 },
  extreme: { quality: 0.3, scale: 1 },
};

export const LEVEL_CHOICES: readonly { value: CompressionLevel; label: string }[] = [
  { value: "light", label: "Light" },
  { value: "recommended", label: "Recommended" },
  { value: "extreme", label: "Extreme" },
];

/** Rendering and compressing, handed in so that tests can stand in for pdf.js and the canvas. */
export interface CompressSource extends Pick<PdfReading, "pageCount" | "pageSize" | "close"> {
  /** The page rendered at the scale and encoded as JPEG at full quality. */
  readonly renderJpeg: (pageNumber: number, scale: number) => Promise<Blob>;
}

export interface CompressSteps {
  readonly open: (file: File) => Promise<CompressSource>;
  readonly compress: (file: File, options: CompressionOptions) => Promise<Blob>;
}

export const compressedName = (sourceName: string) => `compressed_${sourceName}`;

/**
 * Every page re-rendered as one compressed JPEG. Each new page keeps its source page's size in points
 * (as displayed, rotation included), whatever the render scale, with the picture filling it.
 */
export async function compressPdf(
  file: File,
  level: CompressionLevel,
  steps: CompressSteps,
  onPage: PageProgressReport = () => undefined,
): Promise<PDFDocument> {
  const { quality, scale } = COMPRESSION_LEVELS[level];
  const lib = await pdfLib();
  const reading = await steps.open(file);
  try {
    const document = await lib.PDFDocument.create();
    for (let pageNumber = 1; pageNumber <= reading.pageCount; pageNumber++) {
      onPage(pageNumber, reading.pageCount);
      const size = await reading.pageSize(pageNumber, 1);
      const rendered = await reading.renderJpeg(pageNumber, scale);
      const compressed = await steps.compress(new File([rendered], "page.jpg", { type: "image/jpeg" }), {
        maxSizeMB: 1,
        maxWidthOrHeight: 2000,
        initialQuality: quality,
        useWebWorker: true,
      });
      const bytes = new Uint8Array(await compressed.arrayBuffer());
      await addImagePage(document, bytes, embeddableKindOf(bytes), size);
    }
    return document;
  } finally {
    await reading.close();
  }
}

/** A file size for people: bytes, KB or MB (1024-based). */
export function sizeText(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${formatFixed(bytes / 1024, 1)} KB`;
  return `${formatFixed(bytes / (1024 * 1024), 2)} MB`;
}

/** What the run did to the size, said plainly when the new file is not smaller. */
export function sizeOutcome(before: number, after: number): { readonly smaller: boolean; readonly text: string } {
  if (after >= before) {
    return {
      smaller: false,
      text: `The new file (${sizeText(after)}) is not smaller than the original (${sizeText(before)}): re-rendering does not reduce this PDF.`,
    };
  }
  const saved = ((before - after) / before) * 100;
  const share = saved < 1 ? "under 1%" : `${Math.round(saved)}%`;
  return { smaller: true, text: `Reduced from ${sizeText(before)} to ${sizeText(after)} (${share} smaller).` };
}
