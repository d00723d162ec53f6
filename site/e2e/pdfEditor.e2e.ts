// PDF Editor. The PDFs are made here with pdf-lib; marks are placed with the real mouse; every download
// is parsed in Node: text runs and their positions with pdf.js, strokes and highlights from the page's
// content stream with pdf-lib.

import { readFileSync } from "node:fs";
import { PDFArray, PDFDocument, PDFRawStream, decodePDFRawStream } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

const ENCRYPTED = readFileSync(new URL("./fixtures/password-protected.pdf", import.meta.url));
const UNREADABLE = "This file is not a valid PDF document, or it is damaged.";

async function pdfOfPages(count: number): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  for (let index = 0; index < count; index += 1) document.addPage([595, 842]);
  return document.save();
}

interface TextRun {
  str: string;
  x: number;
  y: number;
  size: number;
}

/** Each page's text runs as pdf.js reads them. */
async function textRuns(bytes: Buffer): Promise<TextRun[][]> {
  const pdfjs = await import("pdfjs-dist/legacy/build/pdf.mjs");
  const document = await pdfjs.getDocument({ data: new Uint8Array(bytes), useSystemFonts: false, verbosity: 0 }).promise;
  const pages: TextRun[][] = [];
  for (let number = 1; number <= document.numPages; number += 1) {
    const content = await (await document.getPage(number)).getTextContent();
    pages.push(
      content.items.flatMap((item) => {
        if (!("str" in item)) return [];
        const [a, b, , , x, y] = item.transform as number[];
        return [{ str: item.str, x: x!, y: y!, size: Math.hypot(a!, b!) }];
      }),
    );
  }
  await document.destroy();
  return pages;
}

/** The operators of each page's content streams, as text. */
async function pageContents(bytes: Buffer): Promise<string[]> {
  const document = await PDFDocument.load(bytes);
  return document.getPages().map((page) => {
    const contents = page.node.Contents();
    const streams = contents instanceof PDFArray ? contents.asArray().map((ref) => document.context.lookup(ref)) : [contents];
    return streams
      .filter((stream): stream is PDFRawStream => stream instanceof PDFRawStream)
      .map((stream) => Buffer.from(decodePDFRawStream(stream).decode()).toString("latin1"))
      .join("\n");
  });
}

describe(`PDF editor (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);
  const session = () => tests.browser.session;

  const dropPdf = (bytes: Uint8Array, name: string) => files.dropBytes(bytes, name, "application/pdf");
  const pageNumber = () => form.textOf(".pdf-editor-page-number");
  const errorLine = () => form.textOf(".tool-error");
  const buttons = () =>
    form.execute<Record<string, string>>(
      `const states = {};
       for (const button of document.querySelectorAll('.tool-workspace button')) {
         states[button.textContent] = (button.disabled ? 'disabled' : 'enabled') + (button.getAttribute('aria-pressed') === 'true' ? ' pressed' : '');
       }
       return states;`,
    );
  const saveCaption = async () => Object.keys(await buttons()).find((caption) => caption.startsWith("Save PDF")) ?? "missing";
  /** Waits until the page shown is rendered: the overlay has its drawing size. */
  const renderedSize = () =>
    form.execute<[number, number]>("const overlay = document.querySelector('.pdf-editor-overlay'); return [overlay?.width ?? 0, overlay?.height ?? 0];");
  /** Scrolls the point of the overlay's drawing to the middle of the window and gives the viewport positions of the points. */
  const clientPoints = (points: [number, number][]) =>
    form.execute<{ x: number; y: number }[]>(
      `const overlay = document.querySelector('.pdf-editor-overlay');
       const at = ([x, y]) => {
         const box = overlay.getBoundingClientRect();
         return { x: box.left + (x * box.width) / overlay.width, y: box.top + (y * box.height) / overlay.height };
       };
       const first = at(arguments[0][0]);
       window.scrollBy(0, first.y - window.innerHeight / 2);
       return arguments[0].map(at);`,
      points,
    );
  /** Presses the mouse at the first drawing point, moves through the others and lets go. */
  const mouseThrough = async (...points: [number, number][]) => {
    const [start, ...moves] = await clientPoints(points);
    await session().performPointerActions([
      { type: "pointerMove", x: start!.x, y: start!.y },
      { type: "pointerDown" },
      ...moves.map((move) => ({ type: "pointerMove" as const, x: move.x, y: move.y, duration: 30 })),
      { type: "pointerUp" },
    ]);
  };
  /** The overlay's alpha at drawing points. */
  const overlayAlpha = (...points: [number, number][]) =>
    form.execute<number[]>(
      `const context = document.querySelector('.pdf-editor-overlay').getContext('2d');
       return arguments[0].map(([x, y]) => context.getImageData(x, y, 1, 1).data[3]);`,
      points,
    );

  it("places text, strokes and highlights with the mouse, keeps them per page, undoes and saves them", async () => {
    await files.openTool("/pdf-editors/pdf-editor");
    expect(await form.sectionLabels()).toEqual(["Select PDF File"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose PDF File");
    expect(await form.textOf(".pdf-editor-file-name")).toBe("Select a PDF file to edit");

    await dropPdf(await pdfOfPages(2), "report.pdf");
    expect(await settled(pageNumber, "Page 1 of 2", 10_000)).toBe("Page 1 of 2");
    expect(await settled(renderedSize, [892, 1263], 10_000)).toEqual([892, 1263]);
    expect(await buttons()).toEqual({
      "✏️ Text": "enabled",
      "🖊️ Draw": "enabled",
      "🖍️ Highlight": "enabled",
      "↩️ Undo": "disabled",
      "🗑️ Clear All": "disabled",
      "← Previous": "disabled",
      "Next →": "enabled",
      "Save PDF (0 edits)": "disabled",
      "Load Different PDF": "enabled",
    });

    // Text: one edit per click, at the pointer scaled to the drawing.
    await form.press("✏️ Text");
    expect((await buttons())["✏️ Text"]).toBe("enabled pressed");
    expect(await form.fieldValue("Text:")).toBe("Type here");
    expect(await form.optionTexts("Size:")).toEqual(["10px", "12px", "14px", "16px", "18px", "20px", "24px", "28px", "32px", "36px", "48px", "64px"]);
    expect(await form.fieldValue("Size:")).toBe("16");
    expect(await form.fieldValue("Color:")).toBe("#000000");
    expect(await form.textOf(".pdf-editor-hint")).toBe("Click on PDF to place text");
    expect(await form.execute("return getComputedStyle(document.querySelector('.pdf-editor-overlay')).cursor;")).toBe("text");
    await mouseThrough([150, 300]);
    expect(await settled(saveCaption, "Save PDF (1 edit)")).toBe("Save PDF (1 edit)");

    // Draw: a stroke through three points in the chosen width.
    await form.press("🖊️ Draw");
    expect((await buttons())["✏️ Text"]).toBe("enabled");
    expect(await form.optionTexts("Width:")).toEqual(["1px", "2px", "3px", "4px", "5px", "8px", "10px"]);
    expect(await form.textOf(".pdf-editor-hint")).toBe("Click and drag to draw");
    await form.choose("Width:", "8px");
    await mouseThrough([300, 600], [375, 600], [450, 600], [450, 675], [450, 750]);
    expect(await settled(saveCaption, "Save PDF (2 edits)")).toBe("Save PDF (2 edits)");
    const [onStroke, offStroke] = await overlayAlpha([420, 600], [420, 700]);
    expect(onStroke).toBeGreaterThan(200);
    expect(offStroke).toBe(0);

    // Highlight: a slip of a few pixels is dropped; a real drag is kept at the chosen opacity.
    await form.press("🖍️ Highlight");
    expect(await form.textOf(".pdf-editor-opacity-value")).toBe("35%");
    expect(await form.textOf(".pdf-editor-hint")).toBe("Click and drag to highlight area");
    await mouseThrough([150, 900], [153, 1000]);
    await mouseThrough([150, 900], [300, 1000], [450, 1050]);
    expect(await settled(saveCaption, "Save PDF (3 edits)")).toBe("Save PDF (3 edits)");
    const [inside] = await overlayAlpha([300, 975]);
    expect(inside).toBeGreaterThan(70);
    expect(inside).toBeLessThan(110);

    // Page 2 shows none of page 1's marks; Undo there takes back page 1's last edit.
    await form.press("Next →");
    expect(await settled(pageNumber, "Page 2 of 2")).toBe("Page 2 of 2");
    expect(await settled(() => overlayAlpha([420, 600], [300, 975]), [0, 0])).toEqual([0, 0]);
    expect((await buttons())["Next →"]).toBe("disabled");
    await form.press("↩️ Undo");
    expect(await settled(saveCaption, "Save PDF (2 edits)")).toBe("Save PDF (2 edits)");
    await form.press("✏️ Text");
    await form.setField("Text:", "Second page");
    await form.choose("Size:", "24px");
    await mouseThrough([30, 60]);
    await form.setField("Text:", "");
    await mouseThrough([60, 600]);
    expect(await settled(saveCaption, "Save PDF (4 edits)")).toBe("Save PDF (4 edits)");
    await form.press("← Previous");
    expect(await settled(pageNumber, "Page 1 of 2")).toBe("Page 1 of 2");
    expect(await settled(() => overlayAlpha([420, 600], [300, 975]), [255, 0])).toEqual([255, 0]);

    const saved = await files.saveBy("Save PDF (4 edits)", 20_000);
    expect(saved.name).toBe("report_edited.pdf");
    const [firstText, secondText] = await textRuns(saved.bytes);
    expect(firstText).toHaveLength(1);
    expect(firstText![0]!.str).toBe("Type here");
    expect(firstText![0]!.x).toBeCloseTo(100, 0);
    expect(firstText![0]!.y).toBeCloseTo(642, 0);
    expect(firstText![0]!.size).toBeCloseTo(16 / 1.5, 3);
    expect(secondText!.map((run) => run.str)).toEqual(["Second page"]);
    expect(secondText![0]!.x).toBeCloseTo(20, 0);
    expect(secondText![0]!.y).toBeCloseTo(802, 0);
    expect(secondText![0]!.size).toBeCloseTo(16, 3);
    const [firstContent, secondContent] = await pageContents(saved.bytes);
    // The stroke's four segments, 8 / 1.5 points thick; the undone highlight is gone.
    expect(firstContent!.match(/ l\nS\n/g)?.length).toBe(4);
    expect(firstContent).toMatch(/\n5\.33\d* w\n/);
    expect(firstContent).not.toContain("1 1 0 rg");
    expect(secondContent).not.toMatch(/ l\nS\n/);
    // Saving keeps the edits; saving again is possible.
    expect(await saveCaption()).toBe("Save PDF (4 edits)");
    expect(await errorLine()).toBeNull();

    await form.press("🗑️ Clear All");
    expect(await settled(saveCaption, "Save PDF (0 edits)")).toBe("Save PDF (0 edits)");
    await form.press("Load Different PDF");
    expect(await settled(() => form.sectionLabels(), ["Select PDF File"])).toEqual(["Select PDF File"]);
    expect(await form.textOf(".pdf-editor-file-name")).toBe("Select a PDF file to edit");
  });

  it("refuses files it cannot open, and keeps the edits when Helvetica cannot write the text", async () => {
    await files.openTool("/pdf-editors/pdf-editor");
    await dropPdf(Buffer.from("not a PDF at all"), "renamed.pdf");
    expect(await settled(errorLine, UNREADABLE, 10_000)).toBe(UNREADABLE);
    expect(await form.sectionLabels()).toEqual(["Select PDF File"]);
    expect(await form.textOf(".pdf-editor-file-name")).toBe("renamed.pdf");

    await dropPdf(ENCRYPTED, "protected.pdf");
    const protectedOutcome = await settled(
      async () => (await errorLine()) ?? (await pageNumber()),
      "This PDF is password-protected and cannot be opened.",
      10_000,
    );
    expect(protectedOutcome).toBe("This PDF is password-protected and cannot be opened.");
    expect(await form.textOf(".pdf-editor-file-name")).toBe("protected.pdf");

    await dropPdf(await pdfOfPages(1), "smile.pdf");
    expect(await settled(pageNumber, "Page 1 of 1", 10_000)).toBe("Page 1 of 1");
    expect(await errorLine()).toBeNull();
    expect(await settled(renderedSize, [892, 1263], 10_000)).toEqual([892, 1263]);
    await form.press("✏️ Text");
    await form.setField("Text:", "Hello 😀");
    await mouseThrough([100, 100]);
    expect(await settled(saveCaption, "Save PDF (1 edit)")).toBe("Save PDF (1 edit)");
    await form.press("Save PDF (1 edit)");
    expect(await settled(async () => (await errorLine())?.startsWith("WinAnsi cannot encode") ?? false, true, 10_000)).toBe(true);
    expect(await settled(async () => (await buttons())["Save PDF (1 edit)"], "enabled")).toBe("enabled");
    expect(await files.downloadCount()).toBe(0);

    // Changing the text lets the next save through.
    await form.press("↩️ Undo");
    await form.setField("Text:", "Hello");
    await mouseThrough([100, 100]);
    const saved = await files.saveBy("Save PDF (1 edit)", 20_000);
    expect(saved.name).toBe("smile_edited.pdf");
    expect((await textRuns(saved.bytes))[0]!.map((run) => run.str)).toEqual(["Hello"]);
    expect(await errorLine()).toBeNull();

    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    for (const line of errors) expect(line).toMatch(/The PDF could not be opened|The PDF action failed/);
  });
});
