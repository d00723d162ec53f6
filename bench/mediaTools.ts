// The FFmpeg engine and the pages that run it:
//  - the engine's 32 MB WebAssembly core arriving in the page: fetch() to the whole ArrayBuffer, the
//    first time in a browser session and then again, and WebAssembly.compileStreaming() of it;
//  - the core started in a module worker of our own, as the engine's class starts it (core script
//    imported, WebAssembly fetched and instantiated);
//  - Crop Video: from the press to the engine being ready (the status "Loading FFmpeg..." giving way
//    to "Reading video file..."), the first run of each page visit;
//  - MOV to MP4 and MP4 to MP3 of a 10-second 1280 × 720 clip made by Debian's ffmpeg, from the press
//    to the result shown, beside the ffmpeg program with the same arguments, with the page's peak
//    memory meanwhile. Each page is visited once and run twice: the first run loads the engine, the
//    second reuses it and is the one set beside ffmpeg.
// Engines come from the command line: chromium (Chromium against --serve) and webkit (the shell).
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { median, samplePageMemory, seconds, timeCommand } from "./figures";

const RUNS = 3;
const RUN_TIMEOUT_MS = 900_000;
const CORE_FOLDER = "/engines/ffmpeg-core-0.12.9/";

// In the page: fetch the core's WebAssembly to an ArrayBuffer, compile it while it streams in, or
// start the core in a module worker, resolving with the time taken in milliseconds.
const timeCore = `const [mode, folder, done] = arguments;
  const wasmURL = new URL(folder + 'ffmpeg-core.wasm', location.href).href;
  const coreURL = new URL(folder + 'ffmpeg-core.js', location.href).href;
  const started = performance.now();
  const work = async () => {
    if (mode === 'fetch') {
      const bytes = await (await fetch(wasmURL, { cache: 'no-store' })).arrayBuffer();
      if (bytes.byteLength < 1e6) throw new Error('short core: ' + bytes.byteLength);
    } else if (mode === 'compile') {
      await WebAssembly.compileStreaming(fetch(wasmURL, { cache: 'no-store' }));
    } else {
      // The engine's worker hands the core its WebAssembly's address this way.
      const hash = btoa(JSON.stringify({ wasmURL, workerURL: '' }));
      const source = 'import createFFmpegCore from ' + JSON.stringify(coreURL) + ';' +
        'createFFmpegCore({ mainScriptUrlOrBlob: ' + JSON.stringify(coreURL + '#' + hash) + ' })' +
        '.then(() => postMessage("ready"), (error) => postMessage("failed: " + error));';
      const script = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      const worker = new Worker(script, { type: 'module' });
      const message = await new Promise((resolve) => {
        worker.onmessage = (event) => resolve(event.data);
        worker.onerror = (event) => resolve('failed: ' + event.message);
      });
      worker.terminate();
      URL.revokeObjectURL(script);
      if (message !== 'ready') throw new Error(message);
    }
  };
  work().then(() => done(performance.now() - started), (error) => done('error: ' + error));`;

// Drops a file (Base64 bytes) on the page's drop zone, or hands it to its file input.
const dropFile = `const [base64, name, type] = arguments;
  return fetch('data:' + type + ';base64,' + base64).then((response) => response.blob()).then((blob) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([blob], name, { type }));
    const zone = document.querySelector('.tool-workspace .file-drop-zone');
    if (zone) {
      for (const kind of ['dragenter', 'dragover', 'drop']) {
        zone.dispatchEvent(new DragEvent(kind, { bubbles: true, cancelable: true, dataTransfer: transfer }));
      }
      return true;
    }
    const input = document.querySelector('.tool-workspace input[type=file]');
    if (!input) return false;
    input.files = transfer.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;
  });`;

// Presses the button and records in window.benchRun the time since the press at which each marker
// first holds; the run is over when the last one holds, or when the page shows an error.
const startRun = `
  const [button, markers] = arguments;
  const workspace = document.querySelector('.tool-workspace');
  const mediaBefore = new Set([...workspace.querySelectorAll('video, audio')].map((player) => player.src));
  const tests = markers.map(([name, body]) => [name, new Function('mediaBefore', body)]);
  const run = { done: false, times: {}, error: null };
  window.benchRun = run;
  setTimeout(() => {
    const started = performance.now();
    const check = () => {
      if (run.done) return;
      for (const [name, test] of tests) {
        if (!(name in run.times) && test(mediaBefore)) run.times[name] = performance.now() - started;
      }
      const error = workspace.querySelector('.tool-error');
      if (error) run.error = error.textContent;
      if (run.error || tests.every(([name]) => name in run.times)) {
        run.done = true;
        observer.disconnect();
        clearInterval(poll);
      }
    };
    const observer = new MutationObserver(check);
    observer.observe(workspace, { childList: true, subtree: true, attributes: true, characterData: true });
    const poll = setInterval(check, 20);
    [...workspace.querySelectorAll('button')].find((candidate) => candidate.textContent.trim() === button).click();
  }, 100);`;

const engineReady = "return document.querySelector('.tool-workspace').textContent.includes('Reading video file...');";
// A new output in a player, with its download button.
const resultShown = (download: string) =>
  `return [...document.querySelectorAll('.tool-workspace video, .tool-workspace audio')].some((player) => player.src && !mediaBefore.has(player.src))
    && [...document.querySelectorAll('.tool-workspace button, .tool-workspace a')].some((control) => control.textContent.trim() === ${JSON.stringify(download)});`;

async function coreTime(browser: Browser, mode: "fetch" | "compile" | "start"): Promise<number> {
  const result = await browser.session.executeAsync<number | string>(timeCore, mode, CORE_FOLDER);
  if (typeof result !== "number") throw new Error(`core ${mode}: ${result}`);
  return result;
}

async function runPage(browser: Browser, button: string, markers: [string, string][]): Promise<Record<string, number>> {
  await browser.session.execute(startRun, button, markers);
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    // As text: WebKit's driver fails to read some results while the page is busy.
    const text = await browser.session.execute<string>("return JSON.stringify(window.benchRun.done && window.benchRun);");
    const run = JSON.parse(text) as { times: Record<string, number>; error: string | null } | false;
    if (run) {
      if (run.error) throw new Error(`${button}: ${run.error}`);
      return run.times;
    }
    if (Date.now() > deadline) throw new Error(`timed out: ${button}`);
    await sleep(200);
  }
}

async function openWithFile(browser: Browser, route: string, file: [string, string, string], button: string) {
  await openPage(browser, route);
  if (!(await browser.session.execute<boolean>(dropFile, ...file))) throw new Error(`${route}: no file intake`);
  await browser.session.waitFor(
    `return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent.trim() === ${JSON.stringify(button)} && !button.disabled);`,
    { what: `${button} enabled`, timeout: 60_000 },
  );
  await sleep(500);
}

interface Conversion {
  readonly name: string;
  readonly route: string;
  readonly button: string;
  readonly download: string;
  readonly input: "mov" | "mp4";
  readonly ffmpeg: readonly string[]; // the page's arguments, input and output names included
}

const conversions: readonly Conversion[] = [
  {
    name: "MOV to MP4",
    route: "/videos/mov-to-mp4",
    button: "🎬 Convert to MP4",
    download: "Download MP4",
    input: "mov",
    ffmpeg: ["-i", "input.mov", "-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart", "output.mp4"],
  },
  {
    name: "MP4 to MP3",
    route: "/videos/mp4-to-mp3",
    button: "🎵 Convert to MP3",
    download: "Download MP3",
    input: "mp4",
    ffmpeg: ["-i", "input.mp4", "-vn", "-acodec", "libmp3lame", "-q:a", "2", "output.mp3"],
  },
];

interface Measured {
  readonly figures: Map<string, { median: number; first: number }>;
  readonly memory: Map<string, number>;
  readonly failures: string[];
}

async function measure(engine: Engine, clips: Record<"mov" | "mp4", string>): Promise<Measured> {
  const figures = new Map<string, number[]>();
  const add = (name: string, value: number) => figures.set(name, [...(figures.get(name) ?? []), value]);
  const memory = new Map<string, number>();
  const failures: string[] = [];
  const attempt = async (what: string, work: () => Promise<void>) => {
    try {
      await work();
    } catch (error) {
      failures.push(`${what}: ${error instanceof Error ? error.message : String(error)}`);
    }
  };

  // Each part in a session of its own: the first fetch is the session's first request for the core,
  // and the memory of one page is not counted with what an earlier one left.
  const inSession = async (work: (browser: Browser) => Promise<void>) => {
    const browser = await openBrowser({ engine });
    try {
      await work(browser);
    } finally {
      await browser.close();
    }
  };
  await inSession(async (browser) => {
    await openPage(browser, "/");
    for (let run = 0; run < RUNS + 1; run++) add("core: fetch to ArrayBuffer", await coreTime(browser, "fetch"));
    for (let run = 0; run < RUNS; run++) add("core: compileStreaming", await coreTime(browser, "compile"));
    for (let run = 0; run < RUNS; run++) add("core: started in a worker", await coreTime(browser, "start"));
  });
  await attempt("Crop Video", () =>
    inSession(async (browser) => {
      for (let run = 0; run < RUNS; run++) {
        await openWithFile(browser, "/videos/crop-video", [clips.mp4, "clip.mp4", "video/mp4"], "🖼️ Crop Video");
        const times = await runPage(browser, "🖼️ Crop Video", [["ready", engineReady]]);
        add("Crop Video: engine ready", times.ready!);
      }
    }),
  );
  for (const conversion of conversions) {
    const file: [string, string, string] =
      conversion.input === "mov" ? [clips.mov, "clip.mov", "video/quicktime"] : [clips.mp4, "clip.mp4", "video/mp4"];
    await attempt(conversion.name, () =>
      inSession(async (browser) => {
        await openWithFile(browser, conversion.route, file, conversion.button);
        const sampler = samplePageMemory(browser);
        try {
          for (const run of ["first run", "second run"]) {
            const times = await runPage(browser, conversion.button, [["shown", resultShown(conversion.download)]]);
            add(`${conversion.name}: ${run}`, times.shown!);
          }
        } finally {
          memory.set(conversion.name, sampler.stop());
        }
      }),
    );
  }
  const summary = new Map([...figures].map(([name, values]) => [name, { median: median(values), first: values[0] ?? NaN }]));
  return { figures: summary, memory, failures };
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-media-bench-"));
try {
  const clipPaths = { mov: path.join(folder, "input.mov"), mp4: path.join(folder, "input.mp4") };
  for (const clip of Object.values(clipPaths)) {
    execFileSync("ffmpeg", ["-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30", "-f", "lavfi", "-i", "sine", "-t", "10", clip]);
  }
  // The arguments the engine's core puts first, then the page's, in the folder of the inputs.
  const natives = new Map(
    conversions.map((conversion) => [
      `${conversion.name}: second run`,
      timeCommand("bash", ["-c", `cd "$0" && exec ffmpeg -nostdin -y "$@"`, folder, ...conversion.ffmpeg], RUNS),
    ]),
  );
  console.log(
    `  clip 1280 × 720, 30 fps, 10 s with a sine tone: MOV ${(readFileSync(clipPaths.mov).length / 1e6).toFixed(1)} MB, ` +
      `MP4 ${(readFileSync(clipPaths.mp4).length / 1e6).toFixed(1)} MB; ffmpeg ${natives.size} conversions, ${RUNS} runs each`,
  );
  const clips = { mov: readFileSync(clipPaths.mov).toString("base64"), mp4: readFileSync(clipPaths.mp4).toString("base64") };
  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    try {
      const { figures, memory, failures } = await measure(engine, clips);
      for (const [name, { median: time, first }] of figures) {
        const native = natives.get(name);
        const beside = native === undefined ? "" : `   ffmpeg ${seconds(native).padStart(8)}   ratio ${(time / native).toFixed(2)}`;
        const firstRun = name.endsWith(" run") ? "" : `   first ${seconds(first).padStart(8)}`;
        console.log(`    ${name.padEnd(30)}${seconds(time).padStart(9)}${firstRun}${beside}`);
      }
      for (const [name, bytes] of memory) console.log(`    ${`${name}: page memory, peak`.padEnd(30)}${(bytes / 1e6).toFixed(0).padStart(6)} MB`);
      for (const failure of failures) console.log(`    not measured: ${failure}`);
    } catch (error) {
      console.log(`    not measured: ${error instanceof Error ? error.message : String(error)}`);
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
