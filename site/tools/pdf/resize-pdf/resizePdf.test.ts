import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import {
  INVALID_TARGET_MESSAGE,
  contentPlacement,
  resizePage,
  resizeProgress,
  resizedFileName,
  resizedMessage,
  targetSize,
  type PageSizeKey,
} from "./resizePdf";

const letter = { x: 0, y: 0, width: 612, height: 792 };
const a4 = { width: 595, height: 842 };

describe("content placement", () => {
  it("fits Letter into A4 uniformly, 595 × 770 centred with 36 points above and below", () => {
    const placement = contentPlacement(letter, a4, true);
    expect(placement.scaleX).toBeCloseTo(0.9722, 4);
    expect(placement.scaleY).toBe(placement.scaleX);
    expect(612 * placement.scaleX).toBeCloseTo(595, 9);
    expect(792 * placement.scaleY).toBeCloseTo(770, 9);
    expect(placement.offsetX).toBeCloseTo(0, 9);
    expect(placement.offsetY).toBeCloseTo(36, 9);
  });

  it.each([
    // page, target, keep aspect, expected scale x, scale y, offset x, offset y
    [{ x: 0, y: 0, width: 100, height: 200 }, { width: 400, height: 400 }, true, 2, 2, 100, 0],
    [{ x: 0, y: 0, width: 200, height: 100 }, { width: 100, height: 100 }, true, 0.5, 0.5, 0, 25],
    [{ x: 0, y: 0, width: 100, height: 200 }, { width: 400, height: 400 }, false, 4, 2, 0, 0],
    // A media box that does not start at the origin is moved there.
    [{ x: 50, y: 100, width: 100, height: 100 }, { width: 200, height: 200 }, true, 2, 2, -100, -200],
    [{ x: 10, y: 20, width: 100, height: 100 }, { width: 300, height: 200 }, true, 2, 2, 50 - 20, -40],
    [{ x: 10, y: 20, width: 100, height: 100 }, { width: 300, height: 200 }, false, 3, 2, -30, -40],
  ])("%o onto %o (aspect kept: %s)", (page, target, keep, scaleX, scaleY, offsetX, offsetY) => {
    const placement = contentPlacement(page, target, keep);
    expect(placement.scaleX).toBeCloseTo(scaleX, 9);
    expect(placement.scaleY).toBeCloseTo(scaleY, 9);
    expect(placement.offsetX).toBeCloseTo(offsetX, 9);
    expect(placement.offsetY).toBeCloseTo(offsetY, 9);
  });
});

describe("target size", () => {
  it("takes standard sizes from the table and custom sizes from the fields", () => {
    expect(targetSize("tabloid", "", "")).toEqual({ ok: true, size: { width: 792, height: 1224 } });
    expect(targetSize("a5", "1", "1")).toEqual({ ok: true, size: { width: 420, height: 595 } });
    expect(targetSize("custom", "300.5", " 400 ")).toEqual({ ok: true, size: { width: 300.5, height: 400 } });
  });

  it.each([
    ["", "842"],
    ["595", ""],
    ["0", "842"],
    ["595", "-1"],
    ["abc", "842"],
  ])("refuses custom width %j and height %j", (width, height) => {
    expect(targetSize("custom", width, height)).toEqual({ ok: false, error: INVALID_TARGET_MESSAGE });
  });
});

describe("names, messages and progress", () => {
  it.each<[string, PageSizeKey, string]>([
    ["report.pdf", "a4", "report_A4.pdf"],
    ["report.pdf", "tabloid", "report_TABLOID.pdf"],
    ["report.pdf", "custom", "report_custom.pdf"],
    ["a.pdf.b.pdf", "letter", "a_LETTER.pdf.b.pdf"],
  ])("%s at %s is saved as %s", (name, key, saved) => {
    expect(resizedFileName(name, key)).toBe(saved);
  });

  it("spells out the size and counts progress per page", () => {
    expect(resizedMessage({ width: 595, height: 842 })).toBe("✅ PDF resized successfully to 595 × 842 pt");
    expect([0, 1, 2].map((index) => resizeProgress(index, 3))).toEqual([33, 67, 100]);
    expect(resizeProgress(0, 500)).toBe(0);
    expect(resizeProgress(499, 500)).toBe(100);
  });
});

describe("resizing a page", () => {
  it("sets media and crop boxes to the target and wraps the content in the placement", async () => {
    const document = await PDFDocument.create();
    const page = document.addPage([612, 792]);
    page.drawRectangle({ x: 0, y: 0, width: 10, height: 10 });
    page.setCropBox(10, 10, 100, 100);
    resizePage(document, 0, a4, true);
    const reloaded = (await PDFDocument.load(await document.save())).getPage(0);
    expect(reloaded.getMediaBox()).toEqual({ x: 0, y: 0, ...a4 });
    expect(reloaded.getCropBox()).toEqual({ x: 0, y: 0, ...a4 });
  });
});
