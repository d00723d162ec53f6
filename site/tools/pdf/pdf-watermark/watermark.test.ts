import { PDFDocument, PageSizes, StandardFonts } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { textPositions } from "../add-page-numbers/textPositions";
import { stampWatermark, watermarkColour, watermarkStart } from "./watermark";

describe("watermark colour", () => {
  it.each([
    ["#888888", [136 / 255, 136 / 255, 136 / 255]],
    ["#ff0000", [1, 0, 0]],
    ["00FF7f", [0, 1, 127 / 255]],
    ["#AbCdEf", [0xab / 255, 0xcd / 255, 0xef / 255]],
  ])("reads %s", (text, [red, green, blue]) => {
    expect(watermarkColour(text)).toEqual({ red, green, blue });
  });

  it.each(["", "#fff", "#12345g", "##123456", "#1234567", "red", " #123456"])("gives grey for %j", (text) => {
    expect(watermarkColour(text)).toEqual({ red: 0.53, green: 0.53, blue: 0.53 });
  });
});

describe("watermark placement", () => {
  it("centres the unturned text's box on the page", () => {
    expect(watermarkStart(600, 800, 200, 46.25)).toEqual({ x: 200, y: 376.875 });
  });

  it("draws the default watermark on A4 turned 45° clockwise about a start left of and below the centre", async () => {
    const document = await PDFDocument.create();
    document.addPage(PageSizes.A4);
    document.addPage([800, 600]);
    await stampWatermark(document, { text: "CONFIDENTIAL", size: 50, opacity: 0.3, rotation: -45, colour: "#888888" });
    const bytes = await document.save();
    const pages = await textPositions(bytes);

    const font = await (await PDFDocument.create()).embedFont(StandardFonts.Helvetica);
    const width = font.widthOfTextAtSize("CONFIDENTIAL", 50);
    expect(font.heightAtSize(50)).toBeCloseTo(0.925 * 50, 9);
    const sizes = [PageSizes.A4, [800, 600]] as const;
    pages.forEach((texts, index) => {
      const [pageWidth, pageHeight] = sizes[index]!;
      expect(texts.map((placed) => placed.text)).toEqual(["CONFIDENTIAL"]);
      const [placed] = texts;
      expect(placed!.x).toBeCloseTo(pageWidth / 2 - width / 2, 3);
      expect(placed!.y).toBeCloseTo(pageHeight / 2 - 46.25 / 2, 3);
      const half = 50 * Math.SQRT1_2;
      placed!.matrix.forEach((entry, position) => expect(entry).toBeCloseTo([half, -half, half, half][position]!, 3));
    });
    // The colour and the opacity are in the page's drawing commands.
    const text = Buffer.from(await (await PDFDocument.load(bytes)).save({ useObjectStreams: false })).toString("latin1");
    expect(text).toMatch(/\/ca 0\.3/);
  });

  it("refuses what would draw nothing or cannot be written", async () => {
    const document = await PDFDocument.create();
    document.addPage();
    const settings = { text: "DRAFT", size: 50, opacity: 0.3, rotation: 0, colour: "#888888" };
    await expect(stampWatermark(document, { ...settings, size: 0 })).rejects.toThrow("Enter a font size greater than 0.");
    await expect(stampWatermark(document, { ...settings, text: "  " })).rejects.toThrow("Enter the watermark text.");
    await expect(stampWatermark(document, { ...settings, text: "日本" })).rejects.toThrow(/WinAnsi cannot encode/);
  });
});
