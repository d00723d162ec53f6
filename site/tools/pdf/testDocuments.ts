import { PDFDocument } from "pdf-lib";

/** A PDF whose pages are `widths` points wide (and 400 high), so a page can be told by its width;
 * written with a plain cross-reference table. */
export async function pdfWithPageWidths(widths: readonly number[]): Promise<Blob> {
  const document = await PDFDocument.create();
  for (const width of widths) document.addPage([width, 400]);
  return new Blob([(await document.save({ useObjectStreams: false })) as Uint8Array<ArrayBuffer>], { type: "application/pdf" });
}

export function pageWidths(document: PDFDocument): number[] {
  return document.getPages().map((page) => page.getWidth());
}
