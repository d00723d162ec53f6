import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import type { HeicPicture } from "../../image/heicDecoder";
import { fileOf, jpegHeader } from "../jpg-to-pdf/testImages";
import { conversionProgress, heicFilesToPdf, heicPdfName, selectedHeicLine, type HeicProgress, type HeicSteps } from "./heicToPdf";

const picture = (width: number, height: number): HeicPicture => ({ width, height, pixels: new ArrayBuffer(0) });

/** Decodes each file to the pictures listed under its name; a name not listed fails with its text. */
function stepsFor(contents: Record<string, HeicPicture[] | string>): HeicSteps {
  return {
    decode: async (file) => {
      const pictures = contents[file.name];
      if (typeof pictures === "string") throw new Error(pictures);
      return pictures ?? [];
    },
    encodeJpeg: async ({ width, height }) => new Blob([jpegHeader(width, height) as Uint8Array<ArrayBuffer>], { type: "image/jpeg" }),
  };
}

const heic = (name: string) => fileOf(new Uint8Array(8), name, "image/heic");

describe("HEIC to PDF", () => {
  it("makes a page per picture at the picture's size, reporting progress as it goes", async () => {
    const reports: HeicProgress[] = [];
    const steps = stepsFor({ "one.heic": [picture(40, 30)], "burst.HEIF": [picture(10, 20), picture(11, 21), picture(12, 22)] });
    const document = await heicFilesToPdf([heic("one.heic"), heic("burst.HEIF")], steps, (report) => reports.push(report));
    const saved = await PDFDocument.load(await document.save());
    expect(saved.getPages().map((page) => [page.getWidth(), page.getHeight()])).toEqual([
      [40, 30],
      [10, 20],
      [11, 21],
      [12, 22],
    ]);
    expect(reports).toEqual([
      { status: "Loading HEIC converter...", progress: 0 },
      { status: "Converting image 1 of 2: one.heic", progress: 0 },
      { status: "Converting image 1 of 2: one.heic", progress: 40 },
      { status: "Converting image 2 of 2: burst.HEIF", progress: 40 },
      { status: "Converting image 2 of 2: burst.HEIF", progress: 80 },
      { status: "Generating PDF...", progress: 90 },
    ]);
  });

  it("rounds the progress of each file's share", () => {
    expect([0, 1, 2, 3].map((done) => conversionProgress(done, 3))).toEqual([0, 27, 53, 80]);
    expect([0, 1, 2, 3, 6, 7].map((done) => conversionProgress(done, 7))).toEqual([0, 11, 23, 34, 69, 80]);
  });

  it("names the file that failed, with the reason", async () => {
    const steps = stepsFor({ "good.heic": [picture(5, 5)], "bad.heic": "The file is not a HEIF image.", "blank.heic": "   " });
    await expect(heicFilesToPdf([heic("good.heic"), heic("bad.heic")], steps, () => undefined)).rejects.toThrow(
      'Failed to convert "bad.heic": The file is not a HEIF image. Make sure it is a valid HEIC/HEIF file.',
    );
    await expect(heicFilesToPdf([heic("blank.heic")], steps, () => undefined)).rejects.toThrow(
      'Failed to convert "blank.heic": Unknown error. Make sure it is a valid HEIC/HEIF file.',
    );
    await expect(heicFilesToPdf([heic("empty.heic")], steps, () => undefined)).rejects.toThrow(
      'Failed to convert "empty.heic": The file holds no pictures. Make sure it is a valid HEIC/HEIF file.',
    );
  });

  it("names the output and lists the chosen files", () => {
    expect(
      [["IMG_1.HEIC"], ["photo.heif"], ["a.heic.jpg"], ["heic.heic.heic"], ["one.heic", "two.heic"]].map((names) =>
        heicPdfName(names.map((name) => ({ name }))),
      ),
    ).toEqual(["IMG_1.pdf", "photo.pdf", "a.heic.jpg", "heic.heic.pdf", "converted_heic.pdf"]);
    expect(selectedHeicLine([])).toBe("Select one or more HEIC/HEIF files to convert");
    expect(selectedHeicLine([{ name: "a.heic" }])).toBe("1 file selected: a.heic");
    expect(selectedHeicLine([{ name: "a.heic" }, { name: "b.heif" }])).toBe("2 files selected: a.heic, b.heif");
  });
});
