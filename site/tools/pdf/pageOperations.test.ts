import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { documentFromPageList, PageListError } from "./pageOperations";
import { pagesKeptAfterRemoving, parseExtractSelection, parsePageOrder } from "./pageRanges";
import { loadPdfForEditing, PdfLoadError, UNREADABLE_PDF_MESSAGE } from "./pdfDocuments";
import { pageWidths, pdfWithPageWidths } from "./testDocuments";

const bytesOf = async (blob: Blob) => new Uint8Array(await blob.arrayBuffer());

describe("loadPdfForEditing", () => {
  it("refuses files that are not readable PDFs with a plain message", async () => {
    const whole = await bytesOf(await pdfWithPageWidths([100, 200, 300]));
    const notPdf = new Blob(["just some text renamed to .pdf"]);
    for (const file of [notPdf, new Blob([]), new Blob([whole.slice(0, 40)]), new Blob([whole.slice(0, whole.length / 2)])]) {
      await expect(loadPdfForEditing(file)).rejects.toThrow(new PdfLoadError(UNREADABLE_PDF_MESSAGE));
    }
  });

  it("refuses an encrypted document with the loader's own message", async () => {
    const encrypted = readFileSync(new URL("../../e2e/fixtures/password-protected.pdf", import.meta.url));
    const refusal = loadPdfForEditing(new Blob([encrypted]));
    await expect(refusal).rejects.toBeInstanceOf(PdfLoadError);
    await expect(refusal).rejects.toThrow(/is encrypted/);
  });

  it("reads a document whose cross-reference table is broken", async () => {
    const text = new TextDecoder("latin1").decode(await bytesOf(await pdfWithPageWidths([100, 200])));
    const broken = text.replace(/xref[\s\S]*?trailer/, "xref\n0 9\nnot a table\ntrailer");
    expect(broken).not.toBe(text);
    const document = await loadPdfForEditing(new Blob([Uint8Array.from(broken, (c) => c.charCodeAt(0))]));
    expect(pageWidths(document)).toEqual([100, 200]);
  });
});

describe("documentFromPageList", () => {
  it.each([
    ["Split", (count: number) => parseExtractSelection("5, 1, 3, 3", count), [100, 300, 500]],
    ["Remove", (count: number) => pagesKeptAfterRemoving("2, 2, 4-5", count), [100, 300]],
    ["Reorder", (count: number) => parsePageOrder("3, 1, 1", count), [300, 100, 100]],
  ])("%s copies the listed pages in order", async (_, readList, widths) => {
    const file = await pdfWithPageWidths([100, 200, 300, 400, 500]);
    expect(pageWidths(await documentFromPageList(file, readList))).toEqual(widths);
  });

  it("refuses a list that does not fit the document, with the list's message", async () => {
    const file = await pdfWithPageWidths([100, 200, 300]);
    const refusal = documentFromPageList(file, (count) => parsePageOrder("4", count));
    await expect(refusal).rejects.toBeInstanceOf(PageListError);
    await expect(refusal).rejects.toThrow('Invalid page number: "4". Must be between 1 and 3.');
  });
});
