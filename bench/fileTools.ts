// Base64 Encode and Base64 Decode on a 100 MB file, timed in the page from the file's drop (encode)
// or the press (decode) to the result shown, with the page's peak memory and the longest stall of a
// 10 ms timer meanwhile (how long the page stopped answering), beside GNU coreutils' `base64 -w 0`
// and `base64 -d` on the same file.
//  - Encode: the file is made in the page and dropped on the encoder's zone in file mode; the run
//    ends when the count of the output's characters is shown and matches the expected length.
//  - Decode: the file's Base64 is set in the decoder's input by script, as a paste would; the run
//    presses "Decode" in file mode and ends when "File downloaded: ..." shows the expected size. The
//    download itself is caught in the page, so nothing is written to disk.
// The bytes come from a small deterministic generator, the same in the page and here.
// Engines come from the command line: chromium (Chromium against --serve) and webkit (the shell).
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { median, samplePageMemory, seconds, timeCommand } from "./figures";

const RUNS = 3;
const RUN_TIMEOUT_MS = 300_000;
const FILE_BYTES = 100_000_000;

// xorshift32, four little-endian bytes a step: the same source text runs here and in the page.
const fillBytes = `(bytes) => {
  const words = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length >> 2);
  let state = 2463534242;
  for (let index = 0; index < words.length; index++) {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    words[index] = state;
  }
  return bytes;
}`;

// Makes the file in the page (window.benchFile) and, for the decoder, its Base64 (window.benchBase64);
// catches download links' clicks so that nothing is saved.
const prepare = `const [size, withBase64, fillSource] = arguments;
  const bytes = (0, eval)(fillSource)(new Uint8Array(size));
  window.benchFile = new File([bytes], 'large.bin', { type: 'application/octet-stream' });
  if (withBase64) {
    const pieces = [];
    for (let start = 0; start < bytes.length; start += 3 * 65536) {
      const slice = bytes.subarray(start, start + 3 * 65536);
      let binary = '';
      for (let offset = 0; offset < slice.length; offset += 8192) binary += String.fromCharCode.apply(null, slice.subarray(offset, offset + 8192));
      pieces.push(btoa(binary));
    }
    window.benchBase64 = pieces.join('');
  }
  window.benchDownloads = [];
  HTMLAnchorElement.prototype.click = function () { window.benchDownloads.push(this.download); };
  return window.benchBase64?.length ?? 0;`;

// Sets the decoder's input to the prepared Base64 text, as a paste would, and chooses file output.
const setDecoderInput = `
  const area = document.querySelector('.tool-workspace textarea[aria-label="Input"]');
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(area, window.benchBase64);
  area.dispatchEvent(new Event('input', { bubbles: true }));
  window.benchBase64 = null;
  [...document.querySelectorAll('.tool-workspace label.radio-option')].find((option) => option.textContent.trim() === 'File').click();`;

// Starts a run (the drop of the prepared file, or a press of "Decode") and records in window.benchRun
// the time to the frame after the working line has come and gone with the result in the page, and the
// longest gap between ticks of a 10 ms timer meanwhile.
const startRun = `
  const [action, result] = arguments;
  const workspace = document.querySelector('.tool-workspace');
  const run = { done: false, result: null, failure: null, stall: 0 };
  window.benchRun = run;
  setTimeout(() => {
    let sawWorking = false;
    let lastTick = performance.now();
    const ticks = setInterval(() => {
      const now = performance.now();
      run.stall = Math.max(run.stall, now - lastTick);
      lastTick = now;
    }, 10);
    const started = performance.now();
    const check = () => {
      if (run.done) return;
      if (workspace.querySelector('.working-line')) {
        sawWorking = true;
        return;
      }
      if (!sawWorking) return;
      const shown = workspace.querySelector(result);
      if (!shown) return;
      observer.disconnect();
      clearInterval(poll);
      run.result = shown.textContent;
      requestAnimationFrame(() => setTimeout(() => {
        run.time = performance.now() - started;
        clearInterval(ticks);
        run.done = true;
      }));
    };
    const observer = new MutationObserver(check);
    observer.observe(workspace, { childList: true, subtree: true, attributes: true, characterData: true });
    const poll = setInterval(check, 20);
    if (action === 'drop') {
      const transfer = new DataTransfer();
      transfer.items.add(window.benchFile);
      workspace.querySelector('.file-drop-zone').dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer }));
    } else {
      [...workspace.querySelectorAll('button')].find((candidate) => candidate.textContent.trim() === action).click();
    }
  }, 100);`;

interface FileCase {
  readonly name: string;
  readonly route: string;
  readonly action: "drop" | "Decode";
  readonly result: string;
  /** Whether the shown result is the one expected. */
  readonly check: (shown: string) => boolean;
}

interface RunResult {
  readonly time: number;
  readonly stall: number;
  readonly result: string | null;
}

async function run(browser: Browser, fileCase: FileCase): Promise<RunResult> {
  await browser.session.execute(startRun, fileCase.action, fileCase.result);
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    // As text: WebKit's driver fails to read some results while the page is busy.
    const text = await browser.session.execute<string>("return JSON.stringify(window.benchRun.done && window.benchRun);");
    const outcome = JSON.parse(text) as RunResult | false;
    if (outcome) {
      if (!fileCase.check(outcome.result ?? "")) throw new Error(`${fileCase.name}: unexpected result ${JSON.stringify(outcome.result)}`);
      return outcome;
    }
    if (Date.now() > deadline) throw new Error(`timed out: ${fileCase.name}`);
    await sleep(200);
  }
}

interface Figures {
  readonly time: number;
  readonly stall: number;
  readonly memoryBefore: number;
  readonly memoryPeak: number;
}

async function measure(engine: Engine, cases: readonly FileCase[]): Promise<{ figures: Map<string, Figures>; failures: string[] }> {
  const figures = new Map<string, Figures>();
  const failures: string[] = [];
  for (const fileCase of cases) {
    // A session for each case, so the memory of one page is not counted with what an earlier one left.
    const browser = await openBrowser({ engine });
    try {
      await openPage(browser, fileCase.route);
      const decoding = fileCase.action === "Decode";
      await browser.session.execute(prepare, FILE_BYTES, decoding, fillBytes);
      if (decoding) await browser.session.execute(setDecoderInput);
      else await browser.session.execute("[...document.querySelectorAll('.tool-workspace label.radio-option')].find((option) => option.textContent.trim() === 'File').click();");
      await sleep(2000);
      const memoryBefore = samplePageMemory(browser).stop();
      const sampler = samplePageMemory(browser);
      const runs: RunResult[] = [];
      try {
        for (let index = 0; index < RUNS; index++) runs.push(await run(browser, fileCase));
      } finally {
        const memoryPeak = sampler.stop();
        if (runs.length === RUNS) {
          figures.set(fileCase.name, {
            time: median(runs.map((outcome) => outcome.time)),
            stall: Math.max(...runs.map((outcome) => outcome.stall)),
            memoryBefore,
            memoryPeak,
          });
        }
      }
    } catch (error) {
      failures.push(`${fileCase.name}: ${error instanceof Error ? error.message : String(error)}`);
    } finally {
      await browser.close();
    }
  }
  return { figures, failures };
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-file-bench-"));
try {
  const bytes = (0, eval)(fillBytes)(new Uint8Array(FILE_BYTES)) as Uint8Array;
  const binaryFile = path.join(folder, "large.bin");
  const base64File = path.join(folder, "large.b64");
  writeFileSync(binaryFile, bytes);
  const base64Length = 4 * Math.ceil(FILE_BYTES / 3);
  const kilobytes = (FILE_BYTES / 1024).toFixed(1);

  const natives = new Map([
    ["Base64 Encode", { name: "base64 -w 0", time: timeCommand("bash", ["-c", 'base64 -w 0 "$0" > "$1"', binaryFile, base64File], RUNS) }],
    ["Base64 Decode", { name: "base64 -d", time: timeCommand("bash", ["-c", 'base64 -d "$0" > "$1.out"', base64File, binaryFile], RUNS) }],
  ]);
  console.log(`  a ${(FILE_BYTES / 1e6).toFixed(0)} MB file of random bytes, ${base64Length.toLocaleString("en-US")} characters of Base64; medians of ${RUNS} runs`);

  const cases: readonly FileCase[] = [
    {
      name: "Base64 Encode",
      route: "/files/base64-encode",
      action: "drop",
      result: ".files-base64-count",
      // "133,333,336 characters", grouped as the page's locale groups digits.
      check: (shown) => Number(shown.replace(/\D/g, "")) === base64Length,
    },
    {
      name: "Base64 Decode",
      route: "/files/base64-decode",
      action: "Decode",
      result: ".files-base64-message",
      check: (shown) => shown === `File downloaded: decoded-file (${kilobytes} KB)`,
    },
  ];

  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    const { figures, failures } = await measure(engine, cases);
    const megabytes = (value: number) => `${(value / 1e6).toFixed(0).padStart(6)} MB`;
    for (const [name, figure] of figures) {
      const native = natives.get(name)!;
      console.log(
        `    ${name.padEnd(16)}${seconds(figure.time).padStart(9)}   ${native.name} ${seconds(native.time).padStart(8)}   ratio ${(figure.time / native.time).toFixed(2)}` +
          `   longest stall ${(figure.stall / 1000).toFixed(2)} s   page memory ${megabytes(figure.memoryBefore)} before, ${megabytes(figure.memoryPeak)} peak`,
      );
    }
    for (const failure of failures) console.log(`    not measured: ${failure}`);
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
