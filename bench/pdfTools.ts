// The PDF tools on many pages, timed in the page from the press to the download, beside the native
// programs on the same files:
//  - Merge PDF of 50 files of 10 pages each, beside `qpdf --empty --pages`, with the peak resident
//    memory of the page's processes while merging;
//  - PDF to Image of a 100-page file as PNG at the default scale 2, beside `pdftoppm -png -r 144`
//    (144 dpi is two pixels per point).
// Engines come from the command line: chromium (Chromium against --serve) and webkit (the shell).
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { PDFDocument, StandardFonts } from "pdf-lib";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { median, samplePageMemory, seconds, timeCommand } from "./figures";

const RUNS = 3;
const RUN_TIMEOUT_MS = 600_000;
const MERGED_FILES = 50;
const PAGES_PER_MERGED_FILE = 10;
const RENDERED_PAGES = 100;

/** A4 pages of text lines and a few boxes, so that rendering has real work to do. */
async function textDocument(pages: number, label: string): Promise<Uint8Array> {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  for (let page = 1; page <= pages; page++) {
    const sheet = document.addPage([595, 842]);
    sheet.drawText(`${label}, page ${page}`, { x: 50, y: 790, size: 20, font });
    for (let line = 0; line < 40; line++) {
      sheet.drawText(`Line ${line + 1}: the quick brown fox jumps over the lazy dog, ${page * 100 + line}.`, { x: 50, y: 750 - line * 17, size: 11, font });
    }
    sheet.drawRectangle({ x: 50, y: 40, width: 495, height: 12, borderWidth: 1 });
  }
  return document.save();
}

// Drops files (Base64 bytes) on the page's drop zone in one drop, built by the browser's own reader.
const dropFiles = `const [files] = arguments;
  return Promise.all(files.map(([base64, name]) => fetch('data:application/pdf;base64,' + base64)
    .then((response) => response.blob()).then((blob) => new File([blob], name, { type: 'application/pdf' }))))
  .then((list) => {
    const transfer = new DataTransfer();
    for (const file of list) transfer.items.add(file);
    const zone = document.querySelector('.tool-workspace .file-drop-zone');
    for (const kind of ['dragenter', 'dragover', 'drop']) {
      zone.dispatchEvent(new DragEvent(kind, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    }
    return true;
  });`;

// Presses the button and records in window.benchRun the time from the press to the first download
// (a link click, or FileSaver's dispatched click).
const startRun = `
  const [button] = arguments;
  const run = { done: false };
  window.benchRun = run;
  const started = performance.now();
  const record = (link) => {
    if (!link.download || run.done) return;
    run.time = performance.now() - started;
    run.name = link.download;
    run.done = true;
  };
  HTMLAnchorElement.prototype.click = function () { record(this); };
  const dispatch = HTMLAnchorElement.prototype.dispatchEvent;
  HTMLAnchorElement.prototype.dispatchEvent = function (event) {
    if (this.download && event.type === 'click') { record(this); return true; }
    return dispatch.call(this, event);
  };
  [...document.querySelectorAll('.tool-workspace button')].find((candidate) => candidate.textContent === button).click();
  return true;`;

async function waitForButton(browser: Browser, button: string): Promise<void> {
  await browser.session.waitFor(
    `return [...document.querySelectorAll('.tool-workspace button')].some((b) => b.textContent === ${JSON.stringify(button)} && !b.disabled);`,
    { what: `${button} ready`, timeout: 60_000 },
  );
}

async function waitForRun(browser: Browser, what: string): Promise<number> {
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    // As text: WebKit's driver fails to read some results while the page is busy.
    const text = await browser.session.execute<string>("return JSON.stringify(window.benchRun.done && window.benchRun);");
    const run = JSON.parse(text) as { time: number } | false;
    if (run) return run.time;
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await sleep(100);
  }
}

interface PageFigures {
  readonly merge: number;
  readonly mergeMemory: number;
  readonly render: number;
}

async function timeInBrowser(engine: Engine, mergeFiles: [string, string][], renderFile: [string, string][]): Promise<PageFigures> {
  const browser = await openBrowser({ engine });
  try {
    const merges: number[] = [];
    const memories: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      await openPage(browser, "/pdf-editors/merge-pdf");
      await browser.session.execute(dropFiles, mergeFiles);
      await waitForButton(browser, "Merge PDFs");
      const memory = samplePageMemory(browser);
      await browser.session.execute(startRun, "Merge PDFs");
      merges.push(await waitForRun(browser, "merging"));
      memories.push(memory.stop());
    }
    const renders: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      await openPage(browser, "/pdf-converters/pdf-to-image");
      await browser.session.execute(dropFiles, renderFile);
      await waitForButton(browser, "Convert to Images (ZIP)");
      await browser.session.execute(startRun, "Convert to Images (ZIP)");
      renders.push(await waitForRun(browser, "rendering"));
    }
    return { merge: median(merges), mergeMemory: Math.max(...memories), render: median(renders) };
  } finally {
    await browser.close();
  }
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-pdf-bench-"));
try {
  const mergePaths: string[] = [];
  const mergeFiles: [string, string][] = [];
  for (let file = 1; file <= MERGED_FILES; file++) {
    const bytes = await textDocument(PAGES_PER_MERGED_FILE, `File ${file}`);
    const name = `part-${String(file).padStart(2, "0")}.pdf`;
    mergePaths.push(path.join(folder, name));
    writeFileSync(mergePaths.at(-1)!, bytes);
    mergeFiles.push([Buffer.from(bytes).toString("base64"), name]);
  }
  const renderBytes = await textDocument(RENDERED_PAGES, "Report");
  const renderPath = path.join(folder, "report.pdf");
  writeFileSync(renderPath, renderBytes);
  const renderFile: [string, string][] = [[Buffer.from(renderBytes).toString("base64"), "report.pdf"]];

  const qpdf = timeCommand("qpdf", ["--empty", "--pages", ...mergePaths, "--", path.join(folder, "merged.pdf")], RUNS);
  const pdftoppm = timeCommand("pdftoppm", ["-png", "-r", "144", renderPath, path.join(folder, "page")], RUNS);
  console.log(`  native: qpdf merges ${MERGED_FILES} × ${PAGES_PER_MERGED_FILE} pages in ${seconds(qpdf)}; pdftoppm renders ${RENDERED_PAGES} pages in ${seconds(pdftoppm)}`);

  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    const figures = await timeInBrowser(engine, mergeFiles, renderFile);
    console.log(`    Merge ${MERGED_FILES} × ${PAGES_PER_MERGED_FILE} pages   ${seconds(figures.merge).padStart(9)}   qpdf ${seconds(qpdf).padStart(8)}   ratio ${(figures.merge / qpdf).toFixed(2)}   page memory at most ${(figures.mergeMemory / 1e6).toFixed(0)} MB`);
    console.log(`    ${RENDERED_PAGES} pages to PNG, scale 2 ${seconds(figures.render).padStart(9)}   pdftoppm ${seconds(pdftoppm).padStart(8)}   ratio ${(figures.render / pdftoppm).toFixed(2)}`);
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
