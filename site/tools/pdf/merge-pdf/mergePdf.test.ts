import { describe, expect, it } from "vitest";
import { PdfLoadError } from "../pdfDocuments";
import { pageWidths, pdfWithPageWidths } from "../testDocuments";
import { mergePdfFiles, selectedFilesLine } from "./mergePdf";

describe("mergePdfFiles", () => {
  it("puts every page of each file after the previous file's, in list order", async () => {
    const files = [await pdfWithPageWidths([300, 310]), await pdfWithPageWidths([100]), await pdfWithPageWidths([200, 210, 220])];
    expect(pageWidths(await mergePdfFiles(files))).toEqual([300, 310, 100, 200, 210, 220]);
  });

  it("fails when any file is not a PDF", async () => {
    const files = [await pdfWithPageWidths([300]), new Blob(["%PDF-1.7 nothing else"])];
    await expect(mergePdfFiles(files)).rejects.toBeInstanceOf(PdfLoadError);
  });

  it.each([
    [0, "Select 2 or more PDF files"],
    [1, "1 files selected"],
    [3, "3 files selected"],
  ])("with %i files reads %j", (count, line) => {
    expect(selectedFilesLine(count)).toBe(line);
  });
});
