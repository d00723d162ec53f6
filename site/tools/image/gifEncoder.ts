// Animated GIF encoding with the GIF encoder library: its workers quantise and compress the frames
// while the page waits. The library and its worker script are fetched only when a GIF is made.
import { engineFileUrl } from "../kits/engineFiles";

export interface GifFrame {
  readonly canvas: HTMLCanvasElement;
  /** How long the frame shows, in milliseconds (the file stores hundredths of a second). */
  readonly delayMs: number;
}

export interface GifOptions {
  /** Colour-sampling interval, 1 to 20 or so: lower is better and slower. */
  readonly quality: number;
  /** Called with the share of frames encoded so far, from 0 to 1. */
  readonly onProgress?: (fraction: number) => void;
}

/** Encoding failed or was stopped; the message can be shown to the user as it is. */
export class GifEncodingError extends Error {
  override name = "GifEncodingError";
}

const WORKER_COUNT = 2;

/**
 * The frames as one looping GIF, sized by the first frame (all frames should share its size). The
 * promise always settles: a worker that cannot start or fails mid-way rejects it, as does an abort.
 */
export async function encodeGif(frames: readonly GifFrame[], options: GifOptions): Promise<Blob> {
  if (frames.length === 0) throw new GifEncodingError("There are no frames to encode.");
  const [{ default: GIF }, workerScript] = await Promise.all([
    import("gif.js/dist/gif.js"),
    engineFileUrl("gif", "gif.worker.js"),
  ]);
  const first = frames[0]!.canvas;
  const encoder = new GIF({
    workers: WORKER_COUNT,
    quality: options.quality,
    workerScript,
    width: first.width,
    height: first.height,
  });
  // The pixels are copied now, so the caller may free its canvases once this has returned.
  for (const frame of frames) encoder.addFrame(frame.canvas, { delay: frame.delayMs, copy: true });

  return new Promise<Blob>((resolve, reject) => {
    let settled = false;
    const settle = (outcome: () => void) => {
      if (settled) return;
      settled = true;
      for (const worker of [...encoder.activeWorkers, ...encoder.freeWorkers]) worker.terminate();
      // A worker script fetched from another location was handed over as a blob URL made for this run.
      if (workerScript.startsWith("blob:")) URL.revokeObjectURL(workerScript);
      outcome();
    };
    encoder.on("finished", (blob) => settle(() => resolve(blob)));
    encoder.on("abort", () => settle(() => reject(new GifEncodingError("GIF encoding was stopped."))));
    encoder.on("progress", (fraction) => options.onProgress?.(fraction));
    try {
      encoder.render();
    } catch (error) {
      settle(() => reject(new GifEncodingError(`The GIF could not be encoded: ${reasonOf(error)}`)));
      return;
    }
    // The library listens only for results: a worker whose script cannot load, or that fails, would
    // leave it waiting for good, so each worker's errors end the encoding here.
    for (const worker of [...encoder.activeWorkers, ...encoder.freeWorkers]) {
      const fail = (event: Event) => {
        const message = (event as Partial<ErrorEvent>).message;
        const reason = typeof message === "string" && message !== "" ? message : "the encoder worker could not run";
        settle(() => reject(new GifEncodingError(`The GIF could not be encoded: ${reason}.`)));
      };
      worker.addEventListener("error", fail);
      worker.addEventListener("messageerror", fail);
    }
  });
}

function reasonOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
