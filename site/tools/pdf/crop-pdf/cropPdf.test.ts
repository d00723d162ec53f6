import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import {
  MARGINS_TOO_LARGE_MESSAGE,
  NO_PAGES_MESSAGE,
  anyMargin,
  cropAllPages,
  croppedBox,
  croppedFileName,
  croppedSizeText,
  marginValue,
  marginsExceedPage,
} from "./cropPdf";

const margins = (top: number, right: number, bottom: number, left: number) => ({ top, right, bottom, left });

describe("margin fields", () => {
  it.each([
    ["", 0],
    ["12", 12],
    ["12.5", 12.5],
    ["-5", 0],
    ["abc", 0],
  ])("%j reads as %d", (text, value) => {
    expect(marginValue(text)).toBe(value);
  });
});

describe("crop box arithmetic", () => {
  it.each([
    // media box, margins, crop box
    [{ x: 0, y: 0, width: 612, height: 792 }, margins(10, 20, 30, 40), { x: 40, y: 30, width: 552, height: 752 }],
    [{ x: 100, y: 50, width: 200, height: 300 }, margins(5, 0, 15, 25), { x: 125, y: 65, width: 175, height: 280 }],
    [{ x: 0, y: 0, width: 612, height: 792 }, margins(0, 0, 0, 0), { x: 0, y: 0, width: 612, height: 792 }],
    // A page too small for the margins keeps its full extent in that direction.
    [{ x: 0, y: 0, width: 100, height: 500 }, margins(10, 60, 10, 60), { x: 0, y: 10, width: 100, height: 480 }],
    [{ x: 5, y: 5, width: 300, height: 80 }, margins(40, 10, 40, 10), { x: 15, y: 5, width: 280, height: 80 }],
  ])("%o less %o is %o", (media, cropMargins, box) => {
    expect(croppedBox(media, cropMargins)).toEqual(box);
  });

  it.each([
    [margins(0, 50, 0, 50), true],
    [margins(0, 49.99, 0, 50), false],
    [margins(100, 0, 100, 0), true],
    [margins(99, 0, 100, 0), false],
  ])("%o on a 100 × 200 page exceeds it: %s", (cropMargins, exceeds) => {
    expect(marginsExceedPage({ width: 100, height: 200 }, cropMargins)).toBe(exceeds);
  });

  it("spells the cropped size to two decimals and tells whether any margin is set", () => {
    expect(croppedSizeText({ width: 612, height: 792 }, margins(10, 20.123, 30, 40.001))).toBe("551.88 × 752");
    expect(anyMargin(margins(0, 0, 0, 0))).toBe(false);
    expect(anyMargin(margins(0, 0, 0.5, 0))).toBe(true);
    expect(croppedFileName("scan.pdf")).toBe("cropped_scan.pdf");
  });
});

describe("cropping a document", () => {
  it("sets every page's crop box, clamping later pages that are smaller, and leaves the media box", async () => {
    const document = await PDFDocument.create();
    document.addPage([400, 400]);
    document.addPage([100, 100]);
    cropAllPages(document, margins(10, 80, 20, 70));
    const [first, second] = (await PDFDocument.load(await document.save())).getPages();
    expect(first!.getCropBox()).toEqual({ x: 70, y: 20, width: 250, height: 370 });
    expect(first!.getMediaBox()).toEqual({ x: 0, y: 0, width: 400, height: 400 });
    expect(second!.getCropBox()).toEqual({ x: 0, y: 20, width: 100, height: 70 });
  });

  it("refuses margins larger than the first page and a document without pages", async () => {
    const document = await PDFDocument.create();
    document.addPage([100, 300]);
    expect(() => cropAllPages(document, margins(0, 50, 0, 50))).toThrow(MARGINS_TOO_LARGE_MESSAGE);
    expect(document.getPage(0).getCropBox()).toEqual({ x: 0, y: 0, width: 100, height: 300 });
    const empty = await PDFDocument.create();
    expect(() => cropAllPages(empty, margins(1, 1, 1, 1))).toThrow(NO_PAGES_MESSAGE);
  });
});
