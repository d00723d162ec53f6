// Opening files with a tool: files dropped outside any drop zone open the chooser over the page,
// which keeps its state; a tool chosen there opens with the files in its drop zone. The "/open"
// page without a batch, with a batch whose index comes from a stand-in for the window's answers,
// and (in the shell) with the files the application was started with.

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { currentEngine, openBrowser } from "./harness/engines";
import { clickByText } from "./harness/interaction";
import { Key, pressKey } from "./harness/keys";
import { pageFiles } from "./harness/pageFiles";
import { openPage } from "./harness/pages";
import { browserPerFile } from "./harness/toolForms";

async function pdfOfPages(count: number): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  for (let page = 0; page < count; page += 1) document.addPage([300 + page * 10, 400]);
  return document.save({ useObjectStreams: false });
}

interface Chooser {
  open: boolean;
  files: [string, string][];
  groups: string[];
  tools: string[];
  none: string | null;
}

// In the page: what the chooser (the dialog's, or the one on the page) shows.
const readChooser = `
  const dialog = document.querySelector('dialog.open-files-dialog');
  const root = arguments[0] ? document.querySelector('.open-page') : dialog;
  const texts = (selector) => [...root.querySelectorAll(selector)].map((element) => element.textContent);
  return {
    open: dialog.open,
    files: [...root.querySelectorAll('.open-files-item')].map((item) =>
      [item.querySelector('.open-files-name').textContent, item.querySelector('.open-files-status').textContent]),
    groups: texts('.open-files-section h2').slice(1),
    tools: texts('.open-files-tool .tool-card-name'),
    none: root.querySelector('.open-files-none')?.textContent ?? null,
  };`;

// In the page: drags the kept files over the element and drops them there, as the system would;
// gives whether the page took the drag and the drop (so the browser neither refused nor opened them).
const dropOn = `
  const [keys, selector] = arguments;
  const target = document.querySelector(selector);
  const transfer = new DataTransfer();
  for (const key of keys) transfer.items.add(window.__pageFiles.files[key]);
  const over = new DragEvent('dragover', { bubbles: true, cancelable: true, dataTransfer: transfer });
  target.dispatchEvent(over);
  const drop = new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer });
  target.dispatchEvent(drop);
  return [over.defaultPrevented, drop.defaultPrevented];`;

describe(`opening files with a tool (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const files = pageFiles(tests);
  const session = () => tests.browser.session;

  const chooser = (onPage = false) => form.execute<Chooser>(readChooser, onPage);
  const waitForDialog = (open: boolean) =>
    session().waitFor(`return document.querySelector('dialog.open-files-dialog').open === ${open};`, {
      what: open ? "the chooser over the page" : "the chooser closed",
    });
  const dropOutside = async (keys: string[]) => {
    expect(await form.execute<boolean[]>(dropOn, keys, ".tool-header h1, main h1")).toEqual([true, true]);
    await waitForDialog(true);
  };
  const input = () => form.execute<string>("return document.querySelector('textarea[placeholder=\"Paste text...\"]').value;");
  const waitForPath = (pathname: string) =>
    session().waitFor(
      `return location.pathname === ${JSON.stringify(pathname)} && document.querySelector('.tool-workspace .file-drop-zone') !== null;`,
      { what: `the page ${pathname}` },
    );

  it("opens the chooser for files dropped outside the drop zones, keeps the page under it, and gives the chosen tool the files", async () => {
    const pdf = await pdfOfPages(2);
    expect(pdf.byteLength).toBeLessThan(1024);
    await files.openTool("/text-tools/case-converter");
    await form.setField("Paste text...", "Keep this text");
    await files.bytes("report", pdf, "application/pdf", "Quarterly report.pdf");
    await files.bytes("second", await pdfOfPages(1), "application/pdf", "second.pdf");
    await files.bytes("archive", [80, 75, 5, 6], "application/zip", "backup.zip");

    await dropOutside(["report", "archive"]);
    const shown = await chooser();
    expect(shown.files).toEqual([
      ["Quarterly report.pdf", `${pdf.byteLength} bytes · PDF document`],
      ["backup.zip", "4 bytes · No tool here opens this kind of file."],
    ]);
    expect(shown.groups).toEqual(["Open with"]);
    expect(shown.tools.slice(0, 4)).toEqual(["Merge PDF", "Split PDF", "PDF Compress", "PDF to Image"]);

    // Escape, the close button and a click beside the chooser each return to the page as it was.
    await pressKey(session(), Key.escape);
    await waitForDialog(false);
    expect(await input()).toBe("Keep this text");
    await dropOutside(["archive"]);
    expect(await chooser()).toMatchObject({ tools: [], none: "No tool here opens this kind of file (backup.zip)." });
    await session().click(await session().find(".open-files-close"));
    await waitForDialog(false);
    await dropOutside(["report"]);
    await session().performPointerActions([{ type: "pointerMove", x: 4, y: 300 }, { type: "pointerDown" }, { type: "pointerUp" }]);
    await waitForDialog(false);
    expect(await input()).toBe("Keep this text");
    expect(await form.execute<string>("return location.pathname;")).toBe("/text-tools/case-converter");

    await dropOutside(["report"]);
    await clickByText(tests.browser, ".open-files-tool .tool-card-name", "Split PDF");
    await waitForPath("/pdf-editors/split-pdf");
    await session().waitFor("return document.querySelector('.file-drop-title').textContent === 'Quarterly report.pdf';", {
      what: "the file in Split PDF's drop zone",
    });
    expect((await chooser()).open).toBe(false);

    // A drop on the page's own drop zone stays the zone's; two PDFs dropped beside it go to Merge PDF together.
    expect(await form.execute<boolean[]>(dropOn, ["second"], ".tool-workspace .file-drop-zone")).toEqual([true, true]);
    await session().waitFor("return document.querySelector('.file-drop-title').textContent === 'second.pdf';", {
      what: "the file dropped on the zone",
    });
    expect((await chooser()).open).toBe(false);
    await dropOutside(["report", "second"]);
    expect(await form.execute<string | null>("return document.querySelector('.open-files-tool-note')?.textContent ?? null;")).toBe(
      "Takes one file: Quarterly report.pdf",
    );
    await clickByText(tests.browser, ".open-files-tool .tool-card-name", "Merge PDF");
    await waitForPath("/pdf-editors/merge-pdf");
    await session().waitFor("return document.querySelector('.pdf-pages-file-count')?.textContent === '2 files selected';", {
      what: "both files in Merge PDF",
    });

    // A text file's text goes into a text tool's input, as a paste would.
    const json = '{"a": [1, 2]}';
    await files.bytes("data", [...new TextEncoder().encode(json)], "application/json", "data.json");
    await dropOutside(["data"]);
    expect((await chooser()).tools.slice(0, 3)).toEqual(["JSON Formatter & Validator", "JSON to CSV", "JSON to XML"]);
    await clickByText(tests.browser, ".open-files-tool .tool-card-name", "JSON Formatter & Validator");
    await session().waitFor(`return document.querySelector('.tool-workspace textarea')?.value === ${JSON.stringify(json)};`, {
      what: "the file's text in the JSON Formatter's input",
    });
  });

  it("says nothing is opened at /open without a batch, and lists a batch's files, read when a tool is chosen", async () => {
    const pdf = await pdfOfPages(3);
    expect(pdf.byteLength).toBeGreaterThan(1024);
    await files.openTool("/open");
    expect(await form.execute<string>("return document.title;")).toBe("Open Files | Pocket Bench");
    await session().waitFor("return document.querySelector('.open-files-none')?.textContent === 'Nothing is opened.';", {
      what: "the nothing-opened message",
    });

    // The window's answers for a batch, stood in for here: a browser has none (its "/__opened/" is a 404).
    await files.bytes("opened", pdf, "application/octet-stream", "ignored.pdf");
    await form.execute(
      `const bytes = window.__pageFiles.files.opened;
       const realFetch = window.fetch;
       window.__openedReads = [];
       window.fetch = async (input, init) => {
         const url = new URL(String(input), location.href).pathname;
         if (!url.startsWith('/__opened/7/')) return realFetch(input, init);
         window.__openedReads.push(url);
         if (url === '/__opened/7/index.json') return Response.json({ files: [
           { name: 'Contract – final.pdf', size: bytes.size, type: 'application/pdf', url: '/__opened/7/0' },
           { name: 'Holiday', error: 'This is a folder, not a file' },
         ] });
         if (url === '/__opened/7/0') return new Response(bytes, { headers: { 'Content-Type': 'application/pdf' } });
         return new Response('not found', { status: 404 });
       };
       history.pushState({ usr: null, key: 'e2e', idx: (history.state?.idx ?? 0) + 1 }, '', '/open?batch=7');
       window.dispatchEvent(new PopStateEvent('popstate', { state: history.state }));`,
    );
    await session().waitFor("return document.querySelector('.open-page .open-files-tool') !== null;", { what: "the batch's tools" });
    expect(await chooser(true)).toMatchObject({
      files: [
        ["Contract – final.pdf", `${(pdf.byteLength / 1024).toFixed(1)} KB · PDF document`],
        ["Holiday", "This is a folder, not a file"],
      ],
      groups: ["Open with"],
    });
    expect(await form.execute<string[]>("return window.__openedReads;")).toEqual(["/__opened/7/index.json"]);
    await clickByText(tests.browser, ".open-files-tool .tool-card-name", "Remove PDF Pages");
    await waitForPath("/pdf-editors/remove-pdf-pages");
    expect(await form.execute<string[]>("return window.__openedReads;")).toEqual(["/__opened/7/index.json", "/__opened/7/0"]);
    await session().waitFor("return document.querySelector('.pdf-page-count')?.textContent === 'Document has 3 pages';", {
      what: "Remove PDF Pages reading the three pages",
    });
  });

  it.runIf(currentEngine() === "webkit")("shows the files the application was started with, and opens the chosen tool with them", async () => {
    const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-opened-"));
    const pdfPath = path.join(folder, "Annual report 2026.pdf");
    const pdf = await pdfOfPages(2);
    writeFileSync(pdfPath, pdf);
    const started = await openBrowser({ shellArguments: [pdfPath, path.join(folder, "missing.pdf"), folder] });
    try {
      await openPage(started, "/open?batch=1");
      await started.session.waitFor("return document.querySelector('.open-page .open-files-item') !== null;", {
        what: "the opened files",
      });
      const shown = await started.session.execute<Chooser>(readChooser, true);
      expect(shown.files).toEqual([
        ["Annual report 2026.pdf", `${pdf.byteLength} bytes · PDF document`],
        ["missing.pdf", "No such file"],
        [path.basename(folder), "This is a folder, not a file"],
      ]);
      expect(shown.tools[0]).toBe("Merge PDF");
      await clickByText(started, ".open-files-tool .tool-card-name", "Split PDF");
      await started.session.waitFor(
        "return location.pathname === '/pdf-editors/split-pdf' && document.querySelector('.file-drop-title')?.textContent === 'Annual report 2026.pdf';",
        { what: "the started-with file in Split PDF" },
      );
      expect(await started.takePageErrors()).toEqual([]);
    } finally {
      await started.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
