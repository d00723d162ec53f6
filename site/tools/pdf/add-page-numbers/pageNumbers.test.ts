import { PDFDocument, PageSizes, StandardFonts } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { loadPdfForEditing } from "../pdfDocuments";
import {
  ZERO_FONT_SIZE_MESSAGE,
  labelPosition,
  pageLabel,
  stampFontSize,
  stampPageNumbers,
  type NumberPosition,
} from "./pageNumbers";
import { textPositions } from "./textPositions";

describe("page labels", () => {
  it.each([
    // index, page count, start, format, label
    [0, 10, 1, "number", "1"],
    [9, 10, 1, "number", "10"],
    [0, 10, 0, "number", "0"],
    [0, 10, 1, "pageOfTotal", "1 / 10"],
    [9, 10, 1, "pageOfTotal", "10 / 10"],
    [0, 10, 5, "pageOfTotal", "5 / 14"],
    [9, 10, 5, "pageOfTotal", "14 / 14"],
    [0, 3, 0, "pageOfTotal", "0 / 2"],
  ] as const)("page %i of %i from %i as %s reads %s", (index, count, start, format, label) => {
    expect(pageLabel(index, count, start, format)).toBe(label);
  });
});

describe("label positions", () => {
  it.each([
    // position, expected x, y for a label 20 wide at size 12 on US Letter
    ["bottom-left", 30, 30],
    ["bottom-center", 296, 30],
    ["bottom-right", 562, 30],
    ["top-left", 30, 750],
    ["top-center", 296, 750],
    ["top-right", 562, 750],
  ] as const)("%s starts at (%d, %d)", (position: NumberPosition, x, y) => {
    expect(labelPosition(position, 612, 792, 20, 12)).toEqual({ x, y });
  });

  it("takes the size off the top margin", () => {
    expect(labelPosition("top-left", 595, 842, 10, 36).y).toBe(842 - 30 - 36);
  });
});

describe("font size field", () => {
  it.each(["", "0", "-4", "   "])("refuses %j", (text) => {
    expect(() => stampFontSize(text)).toThrow(ZERO_FONT_SIZE_MESSAGE);
  });

  it.each([
    ["12", 12],
    ["6.5", 6.5],
    ["40", 40],
  ])("reads %j as typed", (text, size) => {
    expect(stampFontSize(text)).toBe(size);
  });
});

describe("stamping", () => {
  it("numbers every page of a saved document where the position puts it", async () => {
    const source = await PDFDocument.create();
    source.addPage(PageSizes.Letter);
    source.addPage(PageSizes.A4);
    source.addPage([300, 200]);
    const document = await loadPdfForEditing(new Blob([(await source.save()) as Uint8Array<ArrayBuffer>]));
    await stampPageNumbers(document, { position: "top-center", size: 12, start: 5, format: "pageOfTotal" });
    const pages = await textPositions(await document.save());

    const helvetica = await (await PDFDocument.create()).embedFont(StandardFonts.Helvetica);
    const expected = [
      ["5 / 7", 612, 792],
      ["6 / 7", 595.28, 841.89],
      ["7 / 7", 300, 200],
    ] as const;
    expected.forEach(([label, width, height], index) => {
      expect(pages[index]).toHaveLength(1);
      const [placed] = pages[index]!;
      expect(placed!.text).toBe(label);
      expect(placed!.x).toBeCloseTo(width / 2 - helvetica.widthOfTextAtSize(label, 12) / 2, 3);
      expect(placed!.y).toBeCloseTo(height - 42, 3);
      expect(placed!.matrix).toEqual([12, 0, 0, 12]);
    });
    expect(pages[0]![0]!.y).toBeCloseTo(750, 6);
  });

  it("measures from a media box that does not start at the origin", async () => {
    const source = await PDFDocument.create();
    source.addPage([400, 300]).setMediaBox(100, 50, 400, 300);
    await stampPageNumbers(source, { position: "bottom-left", size: 10, start: 1, format: "number" });
    const [page] = await textPositions(await source.save());
    expect(page?.map(({ text, x, y }) => [text, x, y])).toEqual([["1", 130, 80]]);
  });
});
