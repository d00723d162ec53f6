import { loadPdfForEditing } from "../pdfDocuments";
import { resizePage, resizeProgress, type PageSize } from "./resizePdf";

/** How long the page may go without drawing (the progress bar) while pages are resized. */
const SLICE_MILLISECONDS = 30;

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Resizes every page of the file and gives the new document's bytes as a PDF Blob. The work is cut
 * into slices so that progress (0 to 100, after each page) reaches the screen on long documents.
 */
export async function resizeDocument(
  file: Blob,
  target: PageSize,
  keepAspectRatio: boolean,
  onProgress: (percent: number) => void,
): Promise<Blob> {
  const document = await loadPdfForEditing(file);
  const count = document.getPageCount();
  let sliceStart = performance.now();
  for (let index = 0; index < count; index += 1) {
    resizePage(document, index, target, keepAspectRatio);
    onProgress(resizeProgress(index, count));
    if (performance.now() - sliceStart > SLICE_MILLISECONDS) {
      await nextTask();
      sliceStart = performance.now();
    }
  }
  const bytes = await document.save();
  return new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/pdf" });
}
