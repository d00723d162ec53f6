import type { PDFDocument } from "pdf-lib";
import { loadPdfForEditing, pdfLib } from "../pdfDocuments";

export const MERGED_FILE_NAME = "merged.pdf";

/** The line under the drop zone. */
export function selectedFilesLine(fileCount: number): string {
  return fileCount === 0 ? "Select 2 or more PDF files" : `${fileCount} files selected`;
}

/** One document with every page of every file, file by file in list order. */
export async function mergePdfFiles(files: readonly Blob[]): Promise<PDFDocument> {
  const { PDFDocument } = await pdfLib();
  const merged = await PDFDocument.create();
  for (const file of files) {
    const source = await loadPdfForEditing(file);
    const pages = await merged.copyPages(source, source.getPageIndices());
    for (const page of pages) merged.addPage(page);
  }
  return merged;
}
