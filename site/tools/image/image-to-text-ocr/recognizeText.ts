// One OCR run with tesseract.js: a new recognition worker for the chosen language, the page as plain
// text, then the worker is ended. The engine and language files come from their locations (the site's
// own store by default); files from elsewhere are checked against their pinned digests before use.
import { engineFileUrl, engineLocation, servedBySite } from "../../kits/engineFiles";
import { engines, type OcrLanguageCode } from "../../kits/engineManifest";
import { checkedWorkerSource } from "./checkedFetch";

/** The engine's own test for WebAssembly SIMD, which decides between its two cores. */
const SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);

const PLAIN_TEXT_ONLY = { text: true, blocks: false, hocr: false, tsv: false };

/** The LSTM-only recogniser, the engine's default. */
const LSTM_ONLY = 1;

interface EnginePaths {
  readonly workerPath: string;
  readonly corePath: string;
  readonly langPath: string;
  /** Object URLs made for this run, released after it. */
  readonly madeUrls: readonly string[];
}

async function enginePaths(): Promise<EnginePaths> {
  const madeUrls: string[] = [];
  let workerPath = await engineFileUrl("ocr", "worker.min.js");
  if (workerPath.startsWith("blob:")) madeUrls.push(workerPath);
  let corePath = engineLocation("ocr");
  if (!servedBySite("ocr")) {
    // The worker loads a core given as a ".js" address as it is; the checked copy is a blob, so it is
    // named with a fragment, which addressing a blob ignores.
    const coreFile = WebAssembly.validate(SIMD_PROBE) ? "tesseract-core-simd-lstm.wasm.js" : "tesseract-core-lstm.wasm.js";
    const coreUrl = await engineFileUrl("ocr", coreFile);
    madeUrls.push(coreUrl);
    corePath = `${coreUrl}#${coreFile}`;
  }
  if (!servedBySite("ocrLanguages")) {
    const digests = Object.fromEntries(Object.entries(engines.ocrLanguages.files).map(([file, { sha256 }]) => [file, sha256]));
    workerPath = URL.createObjectURL(new Blob([checkedWorkerSource(workerPath, digests)], { type: "text/javascript" }));
    madeUrls.push(workerPath);
  }
  return { workerPath, corePath, langPath: engineLocation("ocrLanguages").replace(/\/$/, ""), madeUrls };
}

/**
 * The library makes its worker synchronously when a run starts, but when setting up the language fails it
 * neither settles nor hands the worker over. The workers it makes are noted here so that every run can
 * end them.
 */
function noteWorkersMade<T>(start: () => T): { started: T; made: Worker[] } {
  const made: Worker[] = [];
  const PlainWorker = globalThis.Worker;
  globalThis.Worker = class extends PlainWorker {
    constructor(url: string | URL, options?: WorkerOptions) {
      super(url, options);
      made.push(this);
    }
  };
  try {
    return { started: start(), made };
  } finally {
    globalThis.Worker = PlainWorker;
  }
}

/** Recognises the image (a data URL) in `language`; `onProgress` gets each reported value (0 to 1). */
export async function recognizeText(
  imageDataUrl: string,
  language: OcrLanguageCode,
  onProgress: (value: unknown) => void,
): Promise<string> {
  const [{ createWorker }, paths] = await Promise.all([import("tesseract.js"), enginePaths()]);
  let failed: (reason: unknown) => void = () => undefined;
  const failure = new Promise<never>((_, reject) => {
    failed = reject;
  });
  failure.catch(() => undefined);
  const { started, made } = noteWorkersMade(() =>
    createWorker(language, LSTM_ONLY, {
      workerPath: paths.workerPath,
      corePath: paths.corePath,
      langPath: paths.langPath,
      workerBlobURL: false,
      cacheMethod: "none",
      gzip: true,
      logger: (message: { progress?: unknown }) => onProgress(message.progress),
      errorHandler: (error: unknown) => failed(error),
    }),
  );
  for (const worker of made) {
    worker.addEventListener("error", (event) => failed(new Error(event.message || "The recognition engine stopped.")));
  }
  try {
    const worker = await Promise.race([started, failure]);
    // Only the plain text: the engine's other outputs (blocks, hOCR, TSV) cost time and are not shown.
    const { data } = await Promise.race([worker.recognize(imageDataUrl, {}, PLAIN_TEXT_ONLY), failure]);
    return data.text;
  } finally {
    for (const worker of made) worker.terminate();
    for (const url of paths.madeUrls) URL.revokeObjectURL(url);
  }
}
