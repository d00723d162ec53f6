import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { imageKindOf, imagesToPdf, selectedImagesLine } from "./jpgToPdf";
import { fileOf, greyPng, jpegHeader } from "./testImages";

const pageSizes = async (document: PDFDocument) =>
  (await PDFDocument.load(await document.save())).getPages().map((page) => [page.getWidth(), page.getHeight()]);

describe("JPG to PDF", () => {
  it("embeds by MIME type and refuses every other type", () => {
    expect(["image/jpeg", "image/jpg", "image/png", "image/gif", "", "image/webp"].map(imageKindOf)).toEqual([
      "jpeg",
      "jpeg",
      "png",
      undefined,
      undefined,
      undefined,
    ]);
    expect([0, 1, 3].map(selectedImagesLine)).toEqual(["Select 1 or more JPG/PNG files", "1 images selected", "3 images selected"]);
  });

  it("gives one page per image in list order, each the image's size in points", async () => {
    const document = await imagesToPdf([
      fileOf(jpegHeader(1200, 800), "wide.jpg", "image/jpeg"),
      fileOf(greyPng(30, 50), "tall.png", "image/png"),
      fileOf(jpegHeader(7, 9), "small.jpg", "image/jpg"),
    ]);
    expect(await pageSizes(document)).toEqual([
      [1200, 800],
      [30, 50],
      [7, 9],
    ]);
  });

  it("stops at an unsupported or unreadable file with a message naming it", async () => {
    const gif = fileOf(Uint8Array.from([0x47, 0x49, 0x46]), "anim.gif", "image/gif");
    await expect(imagesToPdf([fileOf(jpegHeader(10, 10), "a.jpg", "image/jpeg"), gif])).rejects.toThrow(
      "Unsupported image type: anim.gif. Only JPG and PNG are supported.",
    );
    for (const [bytes, name, type, kind] of [
      [Uint8Array.from([1, 2, 3]), "broken.jpg", "image/jpeg", "JPG"],
      [new Uint8Array(0), "empty.png", "image/png", "PNG"],
      [greyPng(4, 4).slice(0, 40), "cut.png", "image/png", "PNG"],
    ] as const) {
      await expect(imagesToPdf([fileOf(bytes, name, type)])).rejects.toThrow(
        `"${name}" could not be read as a ${kind} image. It may be damaged.`,
      );
    }
  });
});
