import { PDFDict, PDFDocument, PDFName } from "pdf-lib";
import { describe, expect, it } from "vitest";
import type { CompressionOptions } from "../../image/compression";
import { fileOf, greyPng, jpegHeader } from "../jpg-to-pdf/testImages";
import { compressedName, compressPdf, sizeOutcome, sizeText, type CompressionLevel, type CompressSteps } from "./compressPdf";

/** Pages of these sizes in points; rendering gives a JPEG of the scaled size (a PNG when asked). */
function stepsFor(sizes: [number, number][], compressedAs: "jpeg" | "png" = "jpeg") {
  const calls = { renders: [] as [number, number][], options: [] as CompressionOptions[], closed: 0 };
  const steps: CompressSteps = {
    open: async () => ({
      pageCount: sizes.length,
      pageSize: async (pageNumber, scale = 1) => ({ width: sizes[pageNumber - 1]![0] * scale, height: sizes[pageNumber - 1]![1] * scale }),
      close: async () => {
        calls.closed++;
      },
      renderJpeg: async (pageNumber, scale) => {
        calls.renders.push([pageNumber, scale]);
        const [width, height] = sizes[pageNumber - 1]!;
        return new Blob([jpegHeader(Math.floor(width * scale), Math.floor(height * scale)) as Uint8Array<ArrayBuffer>]);
      },
    }),
    compress: async (file, options) => {
      calls.options.push(options);
      expect([file.name, file.type]).toEqual(["page.jpg", "image/jpeg"]);
      return compressedAs === "png" ? new Blob([greyPng(3, 3) as Uint8Array<ArrayBuffer>]) : file;
    },
  };
  return { steps, calls };
}

const source = fileOf(new Uint8Array(4), "report.pdf", "application/pdf");

async function pagesOf(document: PDFDocument) {
  const saved = await PDFDocument.load(await document.save());
  return saved.getPages().map((page) => {
    const images = page.node.Resources()?.lookupMaybe(PDFName.of("XObject"), PDFDict);
    return { size: [page.getWidth(), page.getHeight()], images: images?.keys().length ?? 0 };
  });
}

describe("PDF Compress", () => {
  it("keeps every page's size in points at each level, rendering at the level's scale", async () => {
    for (const [level, scale, quality] of [
      ["light", 2, 0.8],
      ["recommended", 1.5, 0.6],
      ["extreme", 1, 0.3],
    ] as [CompressionLevel, number, number][]) {
      const { steps, calls } = stepsFor([
        [595, 842],
        [842, 595],
        [200, 300],
      ]);
      const reported: [number, number][] = [];
      const pages = await pagesOf(await compressPdf(source, level, steps, (page, count) => reported.push([page, count])));
      expect(reported).toEqual([
        [1, 3],
        [2, 3],
        [3, 3],
      ]);
      expect(pages).toEqual([
        { size: [595, 842], images: 1 },
        { size: [842, 595], images: 1 },
        { size: [200, 300], images: 1 },
      ]);
      expect(calls.renders).toEqual([1, 2, 3].map((page) => [page, scale]));
      expect(calls.options[0]).toEqual({ maxSizeMB: 1, maxWidthOrHeight: 2000, initialQuality: quality, useWebWorker: true });
      expect(calls.closed).toBe(1);
    }
  });

  it("embeds what the compressor gives back, and closes the document after a failure", async () => {
    const { steps } = stepsFor([[100, 50]], "png");
    expect(await pagesOf(await compressPdf(source, "extreme", steps))).toEqual([{ size: [100, 50], images: 1 }]);

    const failing = stepsFor([[100, 50]]);
    const steps2 = { ...failing.steps, compress: async () => Promise.reject(new Error("worker gone")) };
    await expect(compressPdf(source, "light", steps2)).rejects.toThrow("worker gone");
    expect(failing.calls.closed).toBe(1);
  });

  it("says plainly when the result is not smaller", () => {
    expect(compressedName("report.pdf")).toBe("compressed_report.pdf");
    expect([0, 1023, 1024, 1536, 1048576, 5 * 1048576 + 300000].map(sizeText)).toEqual([
      "0 B",
      "1023 B",
      "1.0 KB",
      "1.5 KB",
      "1.00 MB",
      "5.29 MB",
    ]);
    expect(sizeOutcome(4096, 1024)).toEqual({ smaller: true, text: "Reduced from 4.0 KB to 1.0 KB (75% smaller)." });
    expect(sizeOutcome(100000, 99900).text).toBe("Reduced from 97.7 KB to 97.6 KB (under 1% smaller).");
    for (const after of [2048, 3000]) {
      expect(sizeOutcome(2048, after).smaller).toBe(false);
    }
    expect(sizeOutcome(2048, 3000).text).toBe(
      "The new file (2.9 KB) is not smaller than the original (2.0 KB): re-rendering does not reduce this PDF.",
    );
  });
});
