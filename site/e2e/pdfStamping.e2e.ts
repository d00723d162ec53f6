// Add Page Numbers, PDF Watermark and PDF to Image. The PDFs are made here with pdf-lib; every
// download is parsed in Node: the stamped text's positions with pdf.js, its colour and opacity from
// the page's drawing commands with pdf-lib, and the images inside the archive by their own headers.

import { readFileSync } from "node:fs";
import JSZip from "jszip";
import { PDFArray, PDFDocument, PDFRawStream, PageSizes, StandardFonts, decodePDFRawStream, type PDFPage } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { textPositions } from "../tools/pdf/add-page-numbers/textPositions";
import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { jpegSize, pageFiles, pngSize } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const ENCRYPTED = readFileSync(new URL("./fixtures/password-protected.pdf", import.meta.url));
const UNREADABLE = "This file is not a valid PDF document, or it is damaged.";
const ENCRYPTED_MESSAGE =
  "Input document to `PDFDocument.load` is encrypted. You can use `PDFDocument.load(..., { ignoreEncryption: true })` if you wish to load the document anyways.";
const ZERO_SIZE = "Enter a font size greater than 0.";

async function pdfOfSizes(sizes: readonly (readonly [number, number])[]): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  for (const size of sizes) document.addPage([size[0], size[1]]);
  return document.save({ useObjectStreams: false });
}

/** The page's drawing commands, its content streams decoded and joined. */
function drawingCommands(page: PDFPage): string {
  const contents = page.node.Contents();
  const streams = contents instanceof PDFArray ? contents.asArray().map((ref) => page.doc.context.lookup(ref)) : [contents];
  return streams
    .map((stream) => (stream instanceof PDFRawStream ? Buffer.from(decodePDFRawStream(stream).decode()).toString("latin1") : ""))
    .join("\n");
}

describe(`PDF stamping and PDF to Image (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);

  const dropPdf = (bytes: Uint8Array, name: string) => files.dropBytes(bytes, name, "application/pdf");
  const errorLine = () => form.textOf(".tool-error");
  const dropTitle = () => form.textOf(".file-drop-title");
  const labels = () =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace label.form-label')].map((label) => label.textContent);");
  const buttonState = (caption: string) =>
    form.execute<string>(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((b) => b.textContent === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  const helvetica = PDFDocument.create().then((document) => document.embedFont(StandardFonts.Helvetica));
  /** Presses the button and gives the error line once it shows, the button back to `caption`, nothing saved. */
  const failureOf = async (caption: string, expected: string) => {
    const downloads = await files.downloadCount();
    await form.press(caption);
    const shown = await settled(errorLine, expected, 10_000);
    expect(await settled(() => buttonState(caption), "enabled")).toBe("enabled");
    expect(await files.downloadCount()).toBe(downloads);
    return shown;
  };
  const takeExpectedConsoleErrors = async (pattern: RegExp) => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(pattern);
  };

  it("Add Page Numbers stamps the label forms at their positions, and refuses a size of 0 and bad files", async () => {
    await files.openTool("/pdf-utilities/add-page-numbers");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "Numbering Options"]);
    expect(await dropTitle()).toBe("Choose PDF File");
    expect(await labels()).toEqual(["Position", "Font Size", "Start Number", "Format"]);
    expect(
      await form.execute("return [...document.querySelectorAll('.tool-workspace label.radio-option')].map((label) => label.textContent);"),
    ).toEqual(["↙ Bottom Left", "↓ Bottom Center", "↘ Bottom Right", "↖ Top Left", "↑ Top Center", "↗ Top Right"]);
    expect(await form.optionTexts("Format")).toEqual(["1, 2, 3...", "1 / 10"]);
    expect([await form.fieldValue("Font Size"), await form.fieldValue("Start Number"), await form.fieldValue("Format")]).toEqual([
      "12",
      "1",
      "number",
    ]);
    expect(await buttonState("Add Page Numbers & Download")).toBe("disabled");

    const tenLetterPages = await pdfOfSizes(Array.from({ length: 10 }, () => [612, 792] as const));
    await dropPdf(tenLetterPages, "ten.pdf");
    expect(await settled(dropTitle, "ten.pdf")).toBe("ten.pdf");
    await form.pick("↑ Top Center");
    await form.choose("Format", "1 / 10");
    await form.setField("Start Number", "5");
    let saved = await files.saveBy("Add Page Numbers & Download", 20_000);
    expect(saved.name).toBe("numbered_ten.pdf");
    const font = await helvetica;
    const numbered = await textPositions(saved.bytes);
    expect(numbered.map((texts) => texts.map((placed) => placed.text))).toEqual(
      Array.from({ length: 10 }, (_, index) => [`${index + 5} / 14`]),
    );
    for (const [placed] of numbered) {
      expect(placed!.y).toBeCloseTo(750, 3);
      expect(placed!.x).toBeCloseTo(306 - font.widthOfTextAtSize(placed!.text, 12) / 2, 3);
    }

    await form.pick("↘ Bottom Right");
    await form.choose("Format", "1, 2, 3...");
    await form.setField("Start Number", "0");
    await form.setField("Font Size", "20");
    saved = await files.saveBy("Add Page Numbers & Download", 20_000);
    const plain = await textPositions(saved.bytes);
    expect(plain.map((texts) => texts.map((placed) => placed.text).join())).toEqual(["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]);
    expect([plain[0]![0]!.x, plain[0]![0]!.y, plain[0]![0]!.matrix[0]]).toEqual([612 - font.widthOfTextAtSize("0", 20) - 30, 30, 20]);

    // An emptied size would stamp invisible labels: it is refused and nothing is saved.
    await form.setField("Font Size", "");
    expect(await failureOf("Add Page Numbers & Download", ZERO_SIZE)).toBe(ZERO_SIZE);
    await form.setField("Font Size", "12");
    for (const [bytes, name, message] of [
      [ENCRYPTED, "protected.pdf", ENCRYPTED_MESSAGE],
      [tenLetterPages.slice(0, 80), "cut.pdf", UNREADABLE],
    ] as const) {
      await dropPdf(bytes, name);
      expect(await settled(dropTitle, name)).toBe(name);
      expect(await errorLine()).toBeNull();
      expect(await failureOf("Add Page Numbers & Download", message)).toBe(message);
    }
    expect(await form.fieldValue("Start Number")).toBe("0");
    await takeExpectedConsoleErrors(/The PDF action failed/);
  });

  it("PDF Watermark draws turned, coloured text about its start; blank text and unwritable characters are refused", async () => {
    await files.openTool("/pdf-utilities/pdf-watermark");
    expect(await form.sectionLabels()).toEqual(["Select PDF File", "Watermark Settings"]);
    expect(await labels()).toEqual(["Watermark Text", "Font Size: 50px", "Opacity: 30%", "Rotation Angle: -45°", "Color"]);
    expect(await form.fieldValue("CONFIDENTIAL")).toBe("CONFIDENTIAL");
    expect(await form.fieldValue("Color")).toBe("#888888");
    expect(await buttonState("Add Watermark & Download")).toBe("disabled");

    const pages = await pdfOfSizes([PageSizes.A4 as [number, number], [800, 600]]);
    await dropPdf(pages, "report.pdf");
    expect(await settled(dropTitle, "report.pdf")).toBe("report.pdf");
    let saved = await files.saveBy("Add Watermark & Download", 20_000);
    expect(saved.name).toBe("watermarked_report.pdf");
    const font = await helvetica;
    const width = font.widthOfTextAtSize("CONFIDENTIAL", 50);
    const [a4Texts] = await textPositions(saved.bytes);
    const [placed] = a4Texts!;
    expect(placed!.text).toBe("CONFIDENTIAL");
    expect(placed!.x).toBeCloseTo(PageSizes.A4[0] / 2 - width / 2, 3);
    expect(placed!.y).toBeCloseTo(PageSizes.A4[1] / 2 - 46.25 / 2, 3);
    const half = 50 * Math.SQRT1_2;
    placed!.matrix.forEach((entry, index) => expect(entry).toBeCloseTo([half, -half, half, half][index]!, 3));
    const [defaultPage] = (await PDFDocument.load(saved.bytes)).getPages();
    expect(drawingCommands(defaultPage!)).toMatch(/0\.5333\d* 0\.5333\d* 0\.5333\d* rg/);

    await form.setField("Watermark Text", "  ");
    expect(await buttonState("Add Watermark & Download")).toBe("disabled");
    await form.setField("Watermark Text", "DRAFT");
    await form.setField("Font Size: 50px", "80");
    await form.setField("Opacity: 30%", "0.55");
    await form.setField("Rotation Angle: -45°", "30");
    await form.setField("Color", "#ff0000");
    expect(await labels()).toEqual(["Watermark Text", "Font Size: 80px", "Opacity: 55%", "Rotation Angle: 30°", "Color"]);
    saved = await files.saveBy("Add Watermark & Download", 20_000);
    const drafts = await textPositions(saved.bytes);
    const draftWidth = font.widthOfTextAtSize("DRAFT", 80);
    const turn = (30 * Math.PI) / 180;
    [[595.28, 841.89], [800, 600]].forEach(([pageWidth, pageHeight], index) => {
      const [draft] = drafts[index]!;
      expect(draft!.text).toBe("DRAFT");
      expect(draft!.x).toBeCloseTo(pageWidth! / 2 - draftWidth / 2, 3);
      expect(draft!.y).toBeCloseTo(pageHeight! / 2 - 74 / 2, 3);
      const expected = [80 * Math.cos(turn), 80 * Math.sin(turn), -80 * Math.sin(turn), 80 * Math.cos(turn)];
      draft!.matrix.forEach((entry, position) => expect(entry).toBeCloseTo(expected[position]!, 3));
    });
    const document = await PDFDocument.load(saved.bytes);
    const commands = drawingCommands(document.getPages()[1]!);
    expect(commands).toMatch(/\b1 0 0 rg/);
    expect(String(document.context.enumerateIndirectObjects().map(([, object]) => object.toString()))).toMatch(/\/ca 0\.55/);

    await form.setField("Watermark Text", "naïve – ok");
    expect((await files.saveBy("Add Watermark & Download", 20_000)).name).toBe("watermarked_report.pdf");
    await form.setField("Watermark Text", "日本");
    await form.press("Add Watermark & Download");
    expect(await settled(async () => /WinAnsi cannot encode/.test((await errorLine()) ?? ""), true, 10_000)).toBe(true);
    expect(await settled(() => buttonState("Add Watermark & Download"), "enabled")).toBe("enabled");

    await form.setField("Watermark Text", "DRAFT");
    await dropPdf(ENCRYPTED, "protected.pdf");
    expect(await settled(dropTitle, "protected.pdf")).toBe("protected.pdf");
    expect(await failureOf("Add Watermark & Download", ENCRYPTED_MESSAGE)).toBe(ENCRYPTED_MESSAGE);
    await takeExpectedConsoleErrors(/The PDF action failed/);
  });

  it("PDF to Image archives every page at the chosen scale as PNG or JPEG, and alerts on a damaged file", async () => {
    await files.openTool("/pdf-converters/pdf-to-image");
    expect(await form.sectionLabels()).toEqual(["Upload PDF", "Information"]);
    expect(await dropTitle()).toBe("Choose Files");
    expect(await form.textOf(".pdf-image-information")).toBe(
      "100% Private: Your PDF is processed entirely in your web browser. No files are uploaded to any server." +
        "How it works: We use an embedded PDF rendering engine to draw each page of your document onto a high-resolution digital canvas, which is then captured as a standard image file." +
        "Output: You will receive a single ZIP archive containing all the generated image files sequentially named.",
    );
    expect(await buttonState("Convert to Images (ZIP)")).toBe("missing");

    const threePages = await pdfOfSizes([
      [200, 100],
      [300, 150],
      [101, 51],
    ]);
    await dropPdf(threePages, "three.pdf");
    expect(await settled(buttonState.bind(null, "Convert to Images (ZIP)"), "enabled")).toBe("enabled");
    expect(await labels()).toEqual(["Image Format", "Resolution Scale (2x)"]);
    expect(await form.optionTexts("Image Format")).toEqual(["PNG (High Quality, Larger Size)", "JPEG (Good Quality, Smaller Size)"]);
    expect(await form.textOf(".pdf-image-note")).toBe("Higher scale yields sharper text but increases processing time and file size.");

    await form.choose("Image Format", "JPEG (Good Quality, Smaller Size)");
    let saved = await files.saveBy("Convert to Images (ZIP)", 30_000);
    expect(saved.name).toBe("three_images.zip");
    let archive = await JSZip.loadAsync(saved.bytes);
    expect(Object.keys(archive.files)).toEqual(["page_1.jpg", "page_2.jpg", "page_3.jpg"]);
    const jpegs = await Promise.all(Object.values(archive.files).map((entry) => entry.async("nodebuffer")));
    expect(jpegs.map(jpegSize)).toEqual([
      { width: 400, height: 200 },
      { width: 600, height: 300 },
      { width: 202, height: 102 },
    ]);

    await form.choose("Image Format", "PNG (High Quality, Larger Size)");
    await form.setField("Resolution Scale (2x)", "1.5");
    expect(await labels()).toEqual(["Image Format", "Resolution Scale (1.5x)"]);
    saved = await files.saveBy("Convert to Images (ZIP)", 30_000);
    archive = await JSZip.loadAsync(saved.bytes);
    expect(Object.keys(archive.files)).toEqual(["page_1.png", "page_2.png", "page_3.png"]);
    const pngs = await Promise.all(Object.values(archive.files).map((entry) => entry.async("nodebuffer")));
    expect(pngs.map(pngSize)).toEqual([
      { width: 300, height: 150 },
      { width: 450, height: 225 },
      { width: 151, height: 76 },
    ]);

    // A failure is told by an alert, caught here so the session goes on; the button comes back.
    await form.execute("window.__alerts = []; window.alert = (message) => window.__alerts.push(message);");
    for (const [bytes, name] of [
      [Buffer.from("not a PDF at all"), "renamed.pdf"],
      [ENCRYPTED, "protected.pdf"],
    ] as const) {
      const downloads = await files.downloadCount();
      await dropPdf(bytes, name);
      await form.press("Convert to Images (ZIP)");
      expect(await settled(() => form.execute<number>("return window.__alerts.length;"), 1, 15_000)).toBe(1);
      expect(await form.execute("return window.__alerts.pop();")).toBe("Error converting PDF. See console for details.");
      expect(await settled(() => buttonState("Convert to Images (ZIP)"), "enabled")).toBe("enabled");
      expect(await files.downloadCount()).toBe(downloads);
    }
    await takeExpectedConsoleErrors(/PDF to Image conversion error:/);
  });
});
