// Canvas encoding to PNG, JPEG and WebP. Encoding runs in a worker where the engine can draw off the
// page thread (a large PNG takes the shell seconds), and in the page otherwise. Where a canvas cannot
// write WebP it quietly hands back PNG; the encoded bytes tell, and a WebAssembly encoder writes it.
import { runWorkerJob } from "../kits/workerJob";
import type { EncodingAnswer, EncodingJob } from "./encoding.worker";
import { readAsDataUrl } from "./imageFiles";
import { DEFAULT_WEBP_QUALITY, encodeWebpPixels, isWebpBlob } from "./webpEncoder";

export { isWebpBytes } from "./webpEncoder";

export type ImageType = "image/png" | "image/jpeg" | "image/webp";

/** An encoding that came back empty or failed; the message can be shown to the user as it is. */
export class ImageEncodingError extends Error {
  override name = "ImageEncodingError";
}

export const EMPTY_ENCODING_MESSAGE =
  "The image could not be encoded: it is larger than this browser's canvas allows. Try a smaller image.";

/** Long enough for the largest picture a canvas holds; a worker that never answers still ends. */
const ENCODING_TIME_LIMIT_MS = 5 * 60_000;

const encodingFailure = (reason: unknown) =>
  new ImageEncodingError(`The image could not be encoded: ${reason instanceof Error ? reason.message : String(reason)}`);

function canvasToBlob(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob> {
  return new Promise((resolve, reject) => {
    try {
      canvas.toBlob(
        (blob) => {
          if (blob === null || blob.size === 0) reject(new ImageEncodingError(EMPTY_ENCODING_MESSAGE));
          else resolve(blob);
        },
        type,
        quality,
      );
    } catch (error) {
      reject(encodingFailure(error));
    }
  });
}

async function encodeWebpWithWasm(canvas: HTMLCanvasElement, quality = DEFAULT_WEBP_QUALITY): Promise<Blob> {
  const context = canvas.getContext("2d");
  if (context === null) throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
  let bytes: ArrayBuffer;
  try {
    bytes = await encodeWebpPixels(pixels, quality);
  } catch (error) {
    throw new ImageEncodingError(`The image could not be encoded as WebP: ${error instanceof Error ? error.message : String(error)}`);
  }
  if (bytes.byteLength === 0) throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  return new Blob([bytes], { type: "image/webp" });
}

async function encodeInPage(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob> {
  const blob = await canvasToBlob(canvas, type, quality);
  if (type === "image/webp" && !(await isWebpBlob(blob))) return encodeWebpWithWasm(canvas, quality);
  return blob;
}

const canEncodeInWorker = () => typeof Worker !== "undefined" && typeof OffscreenCanvas !== "undefined";

/** The encoding from the worker; undefined when the worker itself could not run, so the page does it. */
async function encodeInWorker(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob | undefined> {
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(canvas);
  } catch {
    throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  }
  const job: EncodingJob = { bitmap, type, quality };
  try {
    const outcome = await runWorkerJob<EncodingJob, EncodingAnswer>(
      () => new Worker(new URL("./encoding.worker.ts", import.meta.url), { type: "module" }),
      job,
      { timeLimitMs: ENCODING_TIME_LIMIT_MS, transfer: [bitmap] },
    );
    if (outcome.status !== "finished") throw new ImageEncodingError("The image could not be encoded: the encoder stopped answering.");
    if ("failure" in outcome.result) throw encodingFailure(outcome.result.failure);
    if (outcome.result.blob.size === 0) throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
    return outcome.result.blob;
  } catch (error) {
    if (error instanceof ImageEncodingError) throw error;
    return undefined;
  } finally {
    bitmap.close();
  }
}

/**
 * The canvas encoded as `type` (quality 0–1 for JPEG and WebP; ignored for PNG). Rejects with an
 * `ImageEncodingError` when the encoding comes back empty, as it does beyond the largest canvas.
 */
export async function encodeCanvas(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<Blob> {
  if (canvas.width === 0 || canvas.height === 0) throw new ImageEncodingError("The image could not be encoded: it has no pixels.");
  const fromWorker = canEncodeInWorker() ? await encodeInWorker(canvas, type, quality) : undefined;
  return fromWorker ?? encodeInPage(canvas, type, quality);
}

/** As `encodeCanvas`, as a data URL. */
export async function encodeCanvasToDataUrl(canvas: HTMLCanvasElement, type: ImageType, quality?: number): Promise<string> {
  return readAsDataUrl(await encodeCanvas(canvas, type, quality));
}
