// The pages that run engines from the store, timed in the page from the press:
//  - Image to Text (OCR) of an A4 page at 150 dpi (1240 × 1754, text set by ImageMagick), beside the
//    tesseract command-line program on the same image, on one thread;
//  - HEIC to JPG of a 12-megapixel photo (4000 × 3000, ImageMagick's plasma saved as JPEG and encoded
//    by heif-enc), beside heif-convert writing the same JPEG;
//  - how long each engine takes to arrive: for OCR, the press to the recognition worker's first
//    progress report and to its core and language data loaded; for HEIC, the press to the decoder's
//    files fetched.
// Every run starts from a freshly loaded page; the engine may still keep files from an earlier run in
// its cache, so the first run's figure is printed beside the median.
// Engines come from the command line: chromium (Chromium against --serve) and webkit (the shell).
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { performance } from "node:perf_hooks";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { median, seconds, timeCommand } from "./figures";

const RUNS = 3;
const RUN_TIMEOUT_MS = 300_000;
const IMAGEMAGICK = "convert-im6.q16";

// Drops a file (Base64 bytes) on the page's drop zone, built by the browser's own data-URL reader.
const dropFile = `const [base64, name, type] = arguments;
  return fetch('data:' + type + ';base64,' + base64).then((response) => response.blob()).then((blob) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([blob], name, { type }));
    const zone = document.querySelector('.tool-workspace .file-drop-zone');
    for (const kind of ['dragenter', 'dragover', 'drop']) {
      zone.dispatchEvent(new DragEvent(kind, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    }
    return true;
  });`;

// Presses the button and records in window.benchRun: every worker started and every message a worker
// sends (with its time since the press), and the time at which `doneWhen` first holds.
const startRun = `
  const [button, doneWhen] = arguments;
  const run = { done: false, messages: [] };
  window.benchRun = run;
  const PlainWorker = window.Worker;
  window.Worker = class extends PlainWorker {
    constructor(...args) {
      super(...args);
      run.messages.push({ time: performance.now() - run.started, status: 'worker started', progress: null });
      this.addEventListener('message', (event) => {
        const data = event.data ?? {};
        run.messages.push({ time: performance.now() - run.started, status: data.status === 'progress' ? data.data?.status ?? '' : 'pictures' in data ? 'decoded' : String(data.status ?? ''), progress: data.data?.progress ?? null });
      });
    }
  };
  const finished = new Function(doneWhen);
  setTimeout(() => {
    run.started = performance.now();
    // Checked on every change of the page and every 20 ms, since an image finishing its decoding changes nothing.
    const check = () => {
      if (run.seen || !finished()) return;
      run.seen = true;
      observer.disconnect();
      clearInterval(poll);
      requestAnimationFrame(() => setTimeout(() => {
        run.time = performance.now() - run.started;
        run.done = true;
      }));
    };
    const observer = new MutationObserver(check);
    observer.observe(document.querySelector('.tool-workspace'), { childList: true, subtree: true, attributes: true, characterData: true });
    const poll = setInterval(check, 20);
    [...document.querySelectorAll('.tool-workspace button')].find((candidate) => candidate.textContent === button).click();
  }, 100);`;

interface RunFigures {
  readonly time: number;
  readonly messages: { time: number; status: string; progress: number | null }[];
}

async function waitForRun(browser: Browser, what: string): Promise<RunFigures> {
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    // As text: WebKit's driver fails to read some results while the page is busy.
    const text = await browser.session.execute<string>("return JSON.stringify(window.benchRun.done && window.benchRun);");
    const run = JSON.parse(text) as RunFigures | false;
    if (run) return run;
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await sleep(100);
  }
}

async function runOnFreshPage(browser: Browser, route: string, file: [string, string, string], button: string, doneWhen: string) {
  await openPage(browser, route);
  await browser.session.execute(dropFile, ...file);
  await browser.session.waitFor(
    `return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === ${JSON.stringify(button)});`,
    { what: `${button} shown`, timeout: 60_000 },
  );
  await sleep(1000);
  await browser.session.execute(startRun, button, doneWhen);
  return waitForRun(browser, button);
}

const firstMessage = (run: RunFigures, status: string, progress?: number) =>
  run.messages.find((message) => message.status === status && (progress === undefined || message.progress === progress))?.time ?? NaN;

async function timeInBrowser(engine: Engine, page: string, photo: string) {
  const figures = new Map<string, number[]>();
  const add = (name: string, value: number) => figures.set(name, [...(figures.get(name) ?? []), value]);
  const browser = await openBrowser({ engine });
  try {
    for (let run = 0; run < RUNS; run++) {
      const ocr = await runOnFreshPage(
        browser,
        "/image-converters/image-to-text-ocr",
        [page, "page.png", "image/png"],
        "Extract Text",
        "return document.querySelector('.tool-workspace textarea') !== null;",
      );
      add("OCR: first progress report", firstMessage(ocr, "loading tesseract core", 0));
      add("OCR: core loaded", firstMessage(ocr, "loading tesseract core", 1));
      add("OCR: language data loaded", firstMessage(ocr, "loading language traineddata", 1));
      add("OCR: text shown", ocr.time);

      const heic = await runOnFreshPage(
        browser,
        "/image-converters/heic-to-jpg",
        [photo, "photo.heic", "image/heic"],
        "Convert to JPG",
        "return document.querySelector('.image-heic-result img')?.complete === true || document.querySelector('.tool-error') !== null;",
      );
      // The decoding worker starts once the decoder's files have been fetched.
      add("HEIC: decoder files fetched", firstMessage(heic, "worker started"));
      add("HEIC: pictures decoded", firstMessage(heic, "decoded"));
      add("HEIC: JPEG shown", heic.time);
    }
  } finally {
    await browser.close();
  }
  return new Map([...figures].map(([name, values]) => [name, { median: median(values), first: values[0] ?? NaN }]));
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-engine-bench-"));
try {
  const lines = Array.from(
    { length: 48 },
    (_, index) => `${index + 1}. The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly.`,
  );
  const pageFile = path.join(folder, "page.png");
  execFileSync(IMAGEMAGICK, [
    "-size", "1240x1754", "xc:white", "-fill", "black", "-font", "DejaVu-Sans", "-pointsize", "17",
    "-annotate", "+90+110", lines.join("\n"), "-density", "150", pageFile,
  ]);
  const photoJpeg = path.join(folder, "photo.jpg");
  const photoHeic = path.join(folder, "photo.heic");
  execFileSync(IMAGEMAGICK, ["-size", "4000x3000", "plasma:fractal", "-quality", "90", photoJpeg]);
  execFileSync("heif-enc", ["-q", "90", photoJpeg, "-o", photoHeic], { stdio: "ignore" });

  // On one thread, as the page's WebAssembly engine runs (the shell has no shared memory for threads).
  const tesseract = timeCommand("tesseract", [pageFile, path.join(folder, "page-text"), "-l", "eng"], RUNS, { OMP_THREAD_LIMIT: "1" });
  const heifConvert = timeCommand("heif-convert", ["-q", "92", photoHeic, path.join(folder, "out.jpg")], RUNS);
  console.log(`  A4 page 1240 × 1754 (${lines.length} lines); photo 4000 × 3000, HEIC ${(readFileSync(photoHeic).length / 1e6).toFixed(1)} MB`);
  const natives = new Map([
    ["OCR: text shown", ["tesseract", tesseract] as const],
    ["HEIC: JPEG shown", ["heif-convert", heifConvert] as const],
  ]);

  const page = readFileSync(pageFile).toString("base64");
  const photo = readFileSync(photoHeic).toString("base64");
  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    try {
      const times = await timeInBrowser(engine, page, photo);
      for (const [name, { median: time, first }] of times) {
        const native = natives.get(name);
        const beside = native === undefined ? "" : `   ${native[0]} ${seconds(native[1]).padStart(8)}   ratio ${(time / native[1]).toFixed(2)}`;
        console.log(`    ${name.padEnd(30)}${seconds(time).padStart(9)}   first run ${seconds(first).padStart(8)}${beside}`);
      }
    } catch (error) {
      console.log(`    not measured: ${error instanceof Error ? error.message : String(error)}`);
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
