// Rotate PDF, Resize PDF and Crop PDF. The PDFs are made here with pdf-lib and every download is parsed
// with pdf-lib: rotations, media and crop boxes, and the scale and shift put around each page's content.

import { readFileSync } from "node:fs";
import { PDFArray, PDFDocument, PDFRawStream, decodePDFRawStream, degrees, type PDFPage } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { clickByText, settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const ENCRYPTED = readFileSync(new URL("./fixtures/password-protected.pdf", import.meta.url));
const UNREADABLE = "This file is not a valid PDF document, or it is damaged.";
const ENCRYPTED_MESSAGE =
  "Input document to `PDFDocument.load` is encrypted. You can use `PDFDocument.load(..., { ignoreEncryption: true })` if you wish to load the document anyways.";
const NOT_A_PDF = Buffer.from("%PDF-1.7\nthis is not a document at all\n");

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** A PDF of pages of these sizes (and rotations), each with a small square drawn on it. */
async function pdfOfPages(pages: { size: [number, number]; rotation?: number }[]): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  for (const { size, rotation = 0 } of pages) {
    const page = document.addPage(size);
    page.drawRectangle({ x: 10, y: 10, width: 20, height: 20 });
    page.setRotation(degrees(rotation));
  }
  return document.save();
}

/** The [a, b, c, d, e, f] of every `cm` in the page's content streams, in order. */
function contentMatrices(page: PDFPage): number[][] {
  const contents = page.node.Contents();
  const streams = contents instanceof PDFArray ? contents.asArray().map((ref) => page.doc.context.lookup(ref)) : [contents];
  const text = streams
    .map((stream) => (stream instanceof PDFRawStream ? Buffer.from(decodePDFRawStream(stream).decode()).toString("latin1") : ""))
    .join("\n");
  return [...text.matchAll(/((?:-?[\d.]+\s+){6})cm/g)].map((match) => match[1]!.trim().split(/\s+/).map(Number));
}

const boxOf = ({ x, y, width, height }: Box) => ({ x, y, width, height });

describe(`PDF rotate, resize and crop (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);
  const session = () => tests.browser.session;

  const dropPdf = (bytes: Uint8Array, name: string) => files.dropBytes(bytes, name, "application/pdf");
  const errorLine = () => form.textOf(".tool-error");
  const settledError = (expected: string | null) => settled(errorLine, expected, 10_000);
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  const texts = (selector: string) =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((e) => e.textContent);", selector);
  const tick = (label: string) => clickByText(tests.browser, ".tool-workspace label.check-option", label);
  const saved = async (caption: string, name: string, timeout = 20_000) => {
    const file = await files.saveBy(caption, timeout);
    expect(file.name).toBe(name);
    return PDFDocument.load(file.bytes);
  };
  /** Presses the button and gives the error line once it shows, the button ready again. */
  const failureOf = async (caption: string, expected: string) => {
    await form.press(caption);
    const shown = await settledError(expected);
    expect(await settled(() => buttonState(caption), "enabled")).toBe("enabled");
    return shown;
  };
  const takeExpectedConsoleErrors = async () => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(/The PDF action failed|The PDF could not be read/);
  };

  it("Rotate PDF adds the turn to each page's own rotation and reports unreadable files", async () => {
    await files.openTool("/pdf-editors/rotate-pdf");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "Rotation Direction"]);
    expect(await texts(".radio-option")).toEqual(["Right 90°", "180° (Upside down)", "Left 90°"]);
    expect(await texts(".radio-option.selected")).toEqual(["Right 90°"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose PDF File");
    expect(await buttonState("Rotate PDF")).toBe("disabled");

    const turns = await pdfOfPages([0, 90, 270].map((rotation) => ({ size: [200, 300] as [number, number], rotation })));
    await dropPdf(turns, "turns.pdf");
    expect(await settled(() => form.textOf(".file-drop-title"), "turns.pdf")).toBe("turns.pdf");
    const right = await saved("Rotate PDF", "rotated_90deg.pdf");
    expect(right.getPages().map((page) => page.getRotation().angle)).toEqual([90, 180, 360]);
    await form.pick("Left 90°");
    const left = await saved("Rotate PDF", "rotated_-90deg.pdf");
    expect(left.getPages().map((page) => page.getRotation().angle)).toEqual([-90, 0, 180]);
    expect(left.getPages().map((page) => boxOf(page.getMediaBox()))).toEqual(Array(3).fill({ x: 0, y: 0, width: 200, height: 300 }));
    await form.pick("180° (Upside down)");
    const upsideDown = await saved("Rotate PDF", "rotated_180deg.pdf");
    expect(upsideDown.getPages().map((page) => page.getRotation().angle)).toEqual([180, 270, 450]);

    const downloads = await files.downloadCount();
    await dropPdf(NOT_A_PDF, "broken.pdf");
    expect(await failureOf("Rotate PDF", UNREADABLE)).toBe(UNREADABLE);
    await dropPdf(ENCRYPTED, "locked.pdf");
    expect(await settledError(null)).toBeNull();
    expect(await failureOf("Rotate PDF", ENCRYPTED_MESSAGE)).toBe(ENCRYPTED_MESSAGE);
    expect(await files.downloadCount()).toBe(downloads);
    await takeExpectedConsoleErrors();
  });

  it("Resize PDF scales and centres the content, resets the boxes and handles 500 pages", async () => {
    await files.openTool("/pdf-editors/resize-pdf");
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Target Page Size", "Options"]);
    expect(await texts(".radio-option")).toEqual([
      "A4 (595 × 842 pt)",
      "Letter (612 × 792 pt)",
      "Legal (612 × 1008 pt)",
      "A3 (842 × 1191 pt)",
      "A5 (420 × 595 pt)",
      "Tabloid (792 × 1224 pt)",
      "Custom",
    ]);
    expect(await texts(".radio-option.selected")).toEqual(["A4 (595 × 842 pt)"]);
    expect(await texts(".check-option")).toEqual(["Maintain aspect ratio (content will be centered and scaled uniformly)"]);
    expect(await texts(".check-option input:checked")).toHaveLength(1);

    // Letter to A4 keeping the aspect ratio: s = 595/612, the content 595 × 770 with 36 points above and below.
    await dropPdf(await pdfOfPages([{ size: [612, 792] }, { size: [612, 792] }]), "letter.pdf");
    const info = "Pages: 2 \u00a0|\u00a0 First Page Size: 612 × 792 pt";
    expect(await settled(() => form.textOf(".pdf-layout-info"), info, 10_000)).toBe(info);
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Current PDF Info", "Target Page Size", "Options"]);
    await form.press("Resize PDF");
    const message = "✅ PDF resized successfully to 595 × 842 pt";
    expect(await settled(() => form.textOf(".pdf-layout-success"), message, 20_000)).toBe(message);
    // The result keeps the size it was made with.
    await form.pick("Letter (612 × 792 pt)");
    expect(await form.textOf(".pdf-layout-success")).toBe(message);
    const a4 = await saved("Download Resized PDF", "letter_A4.pdf");
    expect(a4.getPageCount()).toBe(2);
    for (const page of a4.getPages()) {
      expect(boxOf(page.getMediaBox())).toEqual({ x: 0, y: 0, width: 595, height: 842 });
      expect(boxOf(page.getCropBox())).toEqual({ x: 0, y: 0, width: 595, height: 842 });
      const [translate, scale] = contentMatrices(page);
      expect(scale![0]).toBeCloseTo(595 / 612, 5);
      expect(scale![3]).toBeCloseTo(595 / 612, 5);
      expect(translate![4]).toBeCloseTo(0, 5);
      expect(translate![5]).toBeCloseTo(36, 5);
    }

    // A custom size without the aspect ratio stretches the page to exactly the target.
    await form.pick("Custom");
    expect(await form.sectionLabels()).toEqual([
      "Upload PDF",
      "Current PDF Info",
      "Target Page Size",
      "Custom Dimensions (in points)",
      "Options",
      "Result",
    ]);
    expect([await form.fieldValue("Width (pt)"), await form.fieldValue("Height (pt)")]).toEqual(["595", "842"]);
    expect(await form.textOf(".pdf-layout-note")).toBe("1 inch = 72 points \u00a0|\u00a0 1 cm ≈ 28.35 points");
    await form.setField("Width (pt)", "");
    expect(await failureOf("Resize PDF", "Please enter valid width and height values greater than 0.")).toBe(
      "Please enter valid width and height values greater than 0.",
    );
    expect(await form.textOf(".pdf-layout-success")).toBe(message);
    await form.setField("Width in points", "300");
    await form.setField("Height (pt)", "400");
    await tick("Maintain aspect ratio (content will be centered and scaled uniformly)");
    await form.press("Resize PDF");
    const custom = "✅ PDF resized successfully to 300 × 400 pt";
    expect(await settled(() => form.textOf(".pdf-layout-success"), custom, 20_000)).toBe(custom);
    const stretched = (await saved("Download Resized PDF", "letter_custom.pdf")).getPage(1);
    expect(boxOf(stretched.getMediaBox())).toEqual({ x: 0, y: 0, width: 300, height: 400 });
    const [translate, scale] = contentMatrices(stretched);
    expect([scale![0]!, scale![3]!].map((value) => value.toFixed(5))).toEqual([(300 / 612).toFixed(5), (400 / 792).toFixed(5)]);
    expect(translate![4]).toBeCloseTo(0, 5);
    expect(translate![5]).toBeCloseTo(0, 5);

    // 500 pages: progress per page, then the result.
    await form.pick("A5 (420 × 595 pt)");
    await dropPdf(await pdfOfPages(Array.from({ length: 500 }, () => ({ size: [612, 792] as [number, number] }))), "long.pdf");
    expect(await form.textOf(".pdf-layout-success")).toBeNull();
    const longInfo = "Pages: 500 \u00a0|\u00a0 First Page Size: 612 × 792 pt";
    expect(await settled(() => form.textOf(".pdf-layout-info"), longInfo, 10_000)).toBe(longInfo);
    await form.execute(
      `window.__busyLabels = [];
       new MutationObserver(() => {
         const button = document.querySelector('.tool-workspace .btn-primary');
         const line = document.querySelector('.tool-workspace .pdf-layout-progress-line');
         if (line) window.__busyLabels.push(button.textContent + ' / ' + line.textContent);
       }).observe(document.querySelector('.tool-workspace'), { subtree: true, childList: true, characterData: true });`,
    );
    await form.press("Resize PDF");
    const longMessage = "✅ PDF resized successfully to 420 × 595 pt";
    expect(await settled(() => form.textOf(".pdf-layout-success"), longMessage, 60_000)).toBe(longMessage);
    const labels = await form.execute<string[]>("return window.__busyLabels;");
    expect(labels.length).toBeGreaterThan(0);
    for (const label of labels) expect(label).toMatch(/^Resizing\.\.\. (\d+)% \/ Resizing pages\.\.\.\1%$/);
    const long = await saved("Download Resized PDF", "long_A5.pdf", 60_000);
    expect(long.getPageCount()).toBe(500);
    expect(boxOf(long.getPage(499).getCropBox())).toEqual({ x: 0, y: 0, width: 420, height: 595 });

    // Files that cannot be read: the reader's message on the pick, the loader's on pressing.
    await dropPdf(NOT_A_PDF, "broken.pdf");
    expect(await settledError(UNREADABLE)).toBe(UNREADABLE);
    expect(await form.textOf(".pdf-layout-success")).toBeNull();
    expect(await form.sectionLabels()).not.toContain("Current PDF Info");
    expect(await failureOf("Resize PDF", UNREADABLE)).toBe(UNREADABLE);
    await dropPdf(ENCRYPTED, "locked.pdf");
    await session().waitFor("return document.querySelector('.tool-workspace .pdf-layout-info, .tool-workspace .tool-error') !== null;", {
      what: "the encrypted file read",
    });
    expect(await failureOf("Resize PDF", ENCRYPTED_MESSAGE)).toBe(ENCRYPTED_MESSAGE);
    await takeExpectedConsoleErrors();
  });

  it("Crop PDF sets crop boxes from the margins, clamps smaller pages and refuses margins too large", async () => {
    await files.openTool("/pdf-editors/crop-pdf");
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Crop Margins (points)"]);
    const margins = async () => Promise.all(["Top", "Right", "Bottom", "Left"].map((side) => form.fieldValue(side)));
    const disabledSides = () =>
      form.execute<boolean[]>("return [...document.querySelectorAll('.tool-workspace .pdf-layout-margins input[type=number]')].map((i) => i.disabled);");
    expect(await margins()).toEqual(["0", "0", "0", "0"]);
    expect(await buttonState("Crop PDF & Download")).toBe("disabled");

    await dropPdf(await pdfOfPages([{ size: [400, 500] }, { size: [100, 100] }]), "two sizes.pdf");
    expect(await settled(() => texts(".pdf-layout-info"), ["Pages: 2", "Page Size: 400 × 500 pts"], 10_000)).toEqual([
      "Pages: 2",
      "Page Size: 400 × 500 pts",
    ]);
    await session().waitFor("return document.querySelector('.tool-workspace .pdf-layout-preview canvas')?.width === 400;", {
      what: "the preview",
    });
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Page Information", "Crop Margins (points)", "Preview (First Page)"]);
    expect(await form.formulas()).toEqual([]);

    for (const [side, value] of [["Top", "10"], ["Right", "80"], ["Bottom", "20"], ["Left", "70"]] as const) {
      await form.setField(side, value);
    }
    expect(await form.formulas()).toEqual(["Cropped size: 250 × 470 pts"]);
    expect(await texts(".pdf-layout-band")).toHaveLength(4);
    const cropped = await saved("Crop PDF & Download", "cropped_two sizes.pdf");
    const [first, second] = cropped.getPages();
    expect(boxOf(first!.getCropBox())).toEqual({ x: 70, y: 20, width: 250, height: 470 });
    expect(boxOf(first!.getMediaBox())).toEqual({ x: 0, y: 0, width: 400, height: 500 });
    // The second page is narrower than left + right: it keeps its width, and is cropped top and bottom.
    expect(boxOf(second!.getCropBox())).toEqual({ x: 0, y: 20, width: 100, height: 70 });

    await tick("Same for all sides");
    expect(await margins()).toEqual(["10", "10", "10", "10"]);
    expect(await disabledSides()).toEqual([false, true, true, true]);
    await form.setField("Top", "30.125");
    expect(await margins()).toEqual(["30.125", "30.125", "30.125", "30.125"]);
    expect(await form.formulas()).toEqual(["Cropped size: 339.75 × 439.75 pts"]);
    await tick("Same for all sides");
    expect(await disabledSides()).toEqual([false, false, false, false]);

    const downloads = await files.downloadCount();
    await form.setField("Left", "200");
    await form.setField("Right", "200");
    expect(await failureOf("Crop PDF & Download", "Crop margins are too large — they exceed the page dimensions.")).toBe(
      "Crop margins are too large — they exceed the page dimensions.",
    );
    expect(await files.downloadCount()).toBe(downloads);

    // A new file resets the margins; files without pages or that cannot be read say so.
    await dropPdf(await pdfOfPages([{ size: [300, 300] }]), "square.pdf");
    expect(await settled(() => texts(".pdf-layout-info"), ["Pages: 1", "Page Size: 300 × 300 pts"], 10_000)).toEqual([
      "Pages: 1",
      "Page Size: 300 × 300 pts",
    ]);
    expect(await settledError(null)).toBeNull();
    expect(await margins()).toEqual(["0", "0", "0", "0"]);
    await dropPdf(await (await PDFDocument.create()).save({ addDefaultPage: false }), "empty.pdf");
    expect(await settledError("This PDF has no pages.")).toBe("This PDF has no pages.");
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Crop Margins (points)"]);
    await dropPdf(ENCRYPTED, "locked.pdf");
    expect(await settledError(ENCRYPTED_MESSAGE)).toBe(ENCRYPTED_MESSAGE);
    expect(await failureOf("Crop PDF & Download", ENCRYPTED_MESSAGE)).toBe(ENCRYPTED_MESSAGE);
    expect(await files.downloadCount()).toBe(downloads);
    await takeExpectedConsoleErrors();
  });
});
