import type { PDFDocument } from "pdf-lib";
import { saveBlob } from "../image/saving";

/** A PDF that cannot be loaded for editing; the message is what the page shows. */
export class PdfLoadError extends Error {
  override name = "PdfLoadError";
}

export const UNREADABLE_PDF_MESSAGE = "This file is not a valid PDF document, or it is damaged.";

/** pdf-lib, loaded on first use. */
export function pdfLib(): Promise<typeof import("pdf-lib")> {
  return import("pdf-lib");
}

/**
 * The file as an editable document, with pdf-lib's default options. An encrypted document is
 * refused with the loader's own message; anything else that cannot be read gets a plain one.
 */
export async function loadPdfForEditing(file: Blob): Promise<PDFDocument> {
  const lib = await pdfLib();
  const bytes = new Uint8Array(await file.arrayBuffer());
  let document: PDFDocument;
  try {
    document = await lib.PDFDocument.load(bytes);
  } catch (error) {
    // pdf-lib's errors are compiled to ES5, so `instanceof` cannot tell them apart: the message does.
    if (error instanceof Error && error.message === new lib.EncryptedPDFError().message) {
      throw new PdfLoadError(error.message, { cause: error });
    }
    throw new PdfLoadError(UNREADABLE_PDF_MESSAGE, { cause: error });
  }
  // A file cut short can parse yet lack its page tree; that shows here rather than halfway through a copy.
  try {
    document.getPages();
  } catch (error) {
    throw new PdfLoadError(UNREADABLE_PDF_MESSAGE, { cause: error });
  }
  return document;
}

/** Serialises the document with default options and saves it as a download. */
export async function savePdf(document: PDFDocument, fileName: string): Promise<void> {
  const bytes = await document.save();
  saveBlob(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/pdf" }), fileName);
}

/** A new document holding the source's pages at the given 0-based indexes, in that order (repeats allowed). */
export async function documentWithPages(source: PDFDocument, indexes: readonly number[]): Promise<PDFDocument> {
  const lib = await pdfLib();
  const result = await lib.PDFDocument.create();
  const pages = await result.copyPages(source, [...indexes]);
  for (const page of pages) result.addPage(page);
  return result;
}
