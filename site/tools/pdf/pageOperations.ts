import type { PDFDocument } from "pdf-lib";
import { documentWithPages, loadPdfForEditing } from "./pdfDocuments";
import type { PageParse } from "./pageRanges";

/** A page list that cannot be used; its message is shown as it is. */
export class PageListError extends Error {
  override name = "PageListError";
}

/**
 * Loads the file, reads the page list against its page count and builds a new document from the
 * pages the list gives, in its order. A list that does not fit the document throws a `PageListError`.
 */
export async function documentFromPageList(
  file: Blob,
  readList: (pageCount: number) => PageParse<number[]>,
): Promise<PDFDocument> {
  const source = await loadPdfForEditing(file);
  const list = readList(source.getPageCount());
  if (!list.ok) throw new PageListError(list.error);
  return documentWithPages(source, list.value);
}
