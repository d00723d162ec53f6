import { describe, expect, it } from "vitest";
import { archiveName, pageImageName } from "./pdfToImage";

describe("PDF to Image names", () => {
  it.each([
    [1, "image/png", "page_1.png"],
    [3, "image/jpeg", "page_3.jpg"],
    [12, "image/png", "page_12.png"],
  ] as const)("page %i as %s is %s", (page, type, name) => {
    expect(pageImageName(page, type)).toBe(name);
  });

  it.each([
    ["report.pdf", "report_images.zip"],
    ["my.pdf.backup.pdf", "my.backup.pdf_images.zip"],
    ["REPORT.PDF", "REPORT.PDF_images.zip"],
    ["notes", "notes_images.zip"],
  ])("%s gives %s", (pdfName, zipName) => {
    expect(archiveName(pdfName)).toBe(zipName);
  });
});
