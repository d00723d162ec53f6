// The image tools on a 24-megapixel photo (6000 × 4000, made by ImageMagick's plasma generator and
// saved as JPEG): decoding, each filter's Apply, resizing to half, rotating by 45° and encoding, timed
// in the page from the press to the result drawn (an Apply draws, processes and encodes a PNG), each
// beside the same operation done by ImageMagick on this machine. Engines come from the command line:
// chromium (Chromium against --serve) and webkit (the shell).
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
const IMAGEMAGICK_LIMITS = ["-limit", "memory", "4GiB", "-limit", "map", "4GiB"];

interface ImageCase {
  readonly name: string;
  readonly route: string;
  /** Field label → text, set before the press. */
  readonly fields?: Readonly<Record<string, string>>;
  /** Radio pill to click before the press. */
  readonly choice?: string;
  /** The value of the page's slider, set before the press. */
  readonly slider?: string;
  readonly button: string;
  /** ImageMagick's arguments for the same operation between reading the photo and writing a PNG. */
  readonly imageMagick: readonly string[];
}

const cases: readonly ImageCase[] = [
  { name: "Blur, radius 5", route: "/image-adjustments/blur-image", button: "Apply", imageMagick: ["-blur", "0x5"] },
  {
    name: "Sharpen, 50 %",
    route: "/image-adjustments/sharpen-image",
    button: "Apply",
    imageMagick: ["-morphology", "Convolve", "3x3: 0,-1,0 -1,5,-1 0,-1,0"],
  },
  { name: "Invert", route: "/image-adjustments/invert-image-colors", button: "Apply", imageMagick: ["-negate"] },
  { name: "Grayscale", route: "/image-effects/grayscale-image", button: "Apply", imageMagick: ["-grayscale", "Rec601Luma"] },
  {
    name: "Pixelate, block 10",
    route: "/image-effects/pixelate-effect-image",
    button: "Apply",
    imageMagick: ["-scale", "600x400!", "-scale", "6000x4000!"],
  },
  {
    name: "Colorize, 50 %",
    route: "/image-effects/colorize-image",
    button: "Apply",
    imageMagick: ["-fill", "#6c63ff", "-colorize", "50%"],
  },
  {
    name: "Duotone",
    route: "/image-effects/duotone-effect-spotify",
    button: "Apply",
    imageMagick: ["-grayscale", "Rec601Luma", "+level-colors", "#000033,#ff6b6b"],
  },
  {
    name: "Rotate 45°",
    route: "/image-editors/rotate-image",
    slider: "45",
    button: "Apply",
    imageMagick: ["-background", "none", "-rotate", "45"],
  },
  {
    name: "Resize to half",
    route: "/image-editors/resize-image",
    choice: " Percent",
    fields: { "Width (%)": "50", "Height (%)": "50" },
    button: "Resize",
    imageMagick: ["-resize", "50%"],
  },
];

/** The median wall time of running ImageMagick with these arguments. */
function timeImageMagick(args: readonly string[]): number {
  return timeCommand(IMAGEMAGICK, [...IMAGEMAGICK_LIMITS, ...args], RUNS);
}

// The photo (base64 JPEG) as a file in the page; the browser's own data-URL reader turns the text into
// bytes, since a script loop over millions of characters would stall the page for seconds.
const photoFile = `const photoFile = (base64) => fetch('data:image/jpeg;base64,' + base64)
  .then((response) => response.blob())
  .then((blob) => new File([blob], 'photo.jpg', { type: 'image/jpeg' }));`;

// Drops the photo on the page's drop zone as a file, as a user's drop would.
const dropPhoto = `${photoFile}
  return photoFile(arguments[0]).then((file) => {
  const transfer = new DataTransfer();
  transfer.items.add(file);
  const zone = document.querySelector('.tool-workspace .file-drop-zone');
  for (const type of ['dragenter', 'dragover', 'drop']) {
    zone.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
  }
  // WebKit's driver cannot return an undefined promise result.
  return true;
  });`;

// Sets the fields and the pill, then presses the button and records in window.benchRun the time from
// the press to the frame after a new result image has appeared.
const startRun = `
  const [fields, choice, slider, button] = arguments;
  const workspace = document.querySelector('.tool-workspace');
  const setValue = (control, value) => {
    Object.getOwnPropertyDescriptor(Object.getPrototypeOf(control), 'value').set.call(control, value);
    control.dispatchEvent(new Event('input', { bubbles: true }));
  };
  if (slider !== null) setValue(workspace.querySelector('input[type=range]'), slider);
  if (choice !== null) [...workspace.querySelectorAll('label.radio-option')].find((pill) => pill.textContent === choice).click();
  for (const [name, value] of Object.entries(fields)) {
    const label = [...workspace.querySelectorAll('label.form-label')].find((candidate) => candidate.textContent === name);
    setValue(document.getElementById(label.htmlFor), value);
  }
  const run = { done: false };
  window.benchRun = run;
  const resultSource = () => [...workspace.querySelectorAll('.tool-section')]
    .find((section) => section.querySelector('.section-label')?.textContent === 'Result')
    ?.querySelector('img')?.getAttribute('src') ?? null;
  const before = resultSource();
  setTimeout(() => {
    const started = performance.now();
    const observer = new MutationObserver(() => {
      const source = resultSource();
      if (source === null || source === before) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => {
        run.time = performance.now() - started;
        run.done = true;
      }));
    });
    observer.observe(workspace, { childList: true, subtree: true, attributes: true });
    [...workspace.querySelectorAll('button')].find((candidate) => candidate.textContent === button).click();
  }, 100);`;

// Decoding as the image pages do it (the file read as a data URL and decoded by an image element),
// then encoding the decoded photo as PNG with the pages' own encoder, as every Apply ends. The
// encoder is found among the page's loaded modules by its message for an empty canvas.
const decodeAndEncodeInPage = `${photoFile}
  const run = { done: false };
  window.benchRun = run;
  const findEncoder = async () => {
    const loaded = [
      ...performance.getEntriesByType('resource').map((entry) => entry.name),
      ...[...document.querySelectorAll('link[rel=modulepreload], script[src]')].map((element) => element.href || element.src),
    ];
    for (const url of new Set(loaded)) {
      if (!/\\/assets\\/[^/]+\\.js$/.test(url)) continue;
      for (const value of Object.values(await import(url))) {
        if (typeof value === 'function' && value.length === 3 && String(value).includes('it has no pixels')) return value;
      }
    }
    throw new Error('the encoder was not found');
  };
  return Promise.all([findEncoder(), photoFile(arguments[0])]).then(([encodeCanvas, file]) => {
  const started = performance.now();
  const reader = new FileReader();
  reader.onload = () => {
    const image = new Image();
    image.onload = async () => {
      // Drawing forces the decoded pixels to exist, as the first Apply would.
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      canvas.getContext('2d').drawImage(image, 0, 0);
      canvas.getContext('2d').getImageData(0, 0, 1, 1);
      run.time = performance.now() - started;
      const encoding = performance.now();
      await encodeCanvas(canvas, 'image/png');
      run.encodeTime = performance.now() - encoding;
      run.done = true;
    };
    image.src = reader.result;
  };
  reader.readAsDataURL(file);
  return true;
  });`;

interface RunFigures {
  readonly time: number;
  readonly encodeTime?: number;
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

async function timeInBrowser(engine: Engine, photo: string): Promise<Map<string, number>> {
  const times = new Map<string, number>();
  const browser = await openBrowser({ engine });
  try {
    await openPage(browser, "/image-effects/grayscale-image");
    const decodes: number[] = [];
    const encodes: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      await browser.session.execute(decodeAndEncodeInPage, photo);
      const figures = await waitForRun(browser, "decoding");
      decodes.push(figures.time);
      encodes.push(figures.encodeTime!);
    }
    times.set("Decode", median(decodes));
    times.set("Encode PNG", median(encodes));

    for (const imageCase of cases) {
      await openPage(browser, imageCase.route);
      await browser.session.execute(dropPhoto, photo);
      await browser.session.waitFor(
        `return [...document.querySelectorAll('.tool-workspace button')].some((button) => button.textContent === ${JSON.stringify(imageCase.button)} && !button.disabled);`,
        { what: `${imageCase.name} ready`, timeout: 60_000 },
      );
      // Let the decoding of the dropped photo finish before the first press.
      await sleep(1500);
      const runs: number[] = [];
      for (let run = 0; run < RUNS; run++) {
        await browser.session.execute(startRun, imageCase.fields ?? {}, imageCase.choice ?? null, imageCase.slider ?? null, imageCase.button);
        runs.push((await waitForRun(browser, imageCase.name)).time);
      }
      times.set(imageCase.name, median(runs));
    }
  } finally {
    await browser.close();
  }
  return times;
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-image-bench-"));
try {
  const photoFile = path.join(folder, "photo.jpg");
  execFileSync(IMAGEMAGICK, ["-size", "6000x4000", "plasma:fractal", "-quality", "90", photoFile]);
  const photo = readFileSync(photoFile).toString("base64");
  const outFile = path.join(folder, "out.png");

  const decode = timeImageMagick([photoFile, "null:"]);
  const encode = timeImageMagick([photoFile, outFile]) - decode;
  const imageMagick = new Map<string, number>([
    ["Decode", decode],
    ["Encode PNG", encode],
  ]);
  for (const imageCase of cases) imageMagick.set(imageCase.name, timeImageMagick([photoFile, ...imageCase.imageMagick, outFile]) - decode);
  console.log("  ImageMagick's figure for each operation includes writing its PNG, as an Apply ends by encoding one");

  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    const times = await timeInBrowser(engine, photo);
    for (const [name, time] of times) {
      const reference = imageMagick.get(name)!;
      console.log(`    ${name.padEnd(20)}${seconds(time).padStart(9)}   ImageMagick ${seconds(reference).padStart(8)}   ratio ${(time / reference).toFixed(2)}`);
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
