import { runWorkerJob } from "../../kits/workerJob";

export const DEFAULT_BLUR_RADIUS = 5;

export interface BlurJob {
  readonly pixels: Uint8ClampedArray;
  readonly width: number;
  readonly height: number;
  readonly sigma: number;
}

/** Generous: a 24-megapixel photo takes some seconds. */
const BLUR_TIME_LIMIT_MS = 300_000;

let canvasFilterWorks: boolean | undefined;

/** Whether the canvas applies the context's `filter`: a dot drawn through blur(1px) must spread to its neighbour. */
function canvasBlursWithFilter(): boolean {
  if (canvasFilterWorks === undefined) {
    const dot = document.createElement("canvas");
    dot.width = 1;
    dot.height = 1;
    dot.getContext("2d")?.fillRect(0, 0, 1, 1);
    const probe = document.createElement("canvas");
    probe.width = 5;
    probe.height = 1;
    const context = probe.getContext("2d");
    if (context === null) return false;
    context.filter = "blur(1px)";
    context.drawImage(dot, 2, 0);
    canvasFilterWorks = context.getImageData(1, 0, 1, 1).data[3]! > 0;
  }
  return canvasFilterWorks;
}

/** The canvas's pixels blurred in a worker and written back. */
async function blurPixelsInWorker(context: CanvasRenderingContext2D, sigma: number): Promise<void> {
  const { width, height } = context.canvas;
  const image = context.getImageData(0, 0, width, height);
  const outcome = await runWorkerJob<BlurJob, Uint8ClampedArray>(
    () => new Worker(new URL("./gaussianBlur.worker.ts", import.meta.url), { type: "module" }),
    { pixels: image.data, width, height, sigma },
    { timeLimitMs: BLUR_TIME_LIMIT_MS },
  );
  if (outcome.status !== "finished") throw new Error("Blurring took too long.");
  image.data.set(outcome.result);
  context.putImageData(image, 0, 0);
}

/**
 * Draws the image again through a Gaussian blur whose standard deviation is `radius` pixels; beyond
 * the edges counts as transparent, so the edges fade. Where the canvas ignores its `filter`, the
 * pixels it already holds are blurred in script instead.
 */
export async function blurOnCanvas(
  canvas: HTMLCanvasElement,
  context: CanvasRenderingContext2D,
  image: HTMLImageElement,
  radius: number,
): Promise<void> {
  if (!canvasBlursWithFilter()) {
    await blurPixelsInWorker(context, radius);
    return;
  }
  context.clearRect(0, 0, canvas.width, canvas.height);
  context.filter = `blur(${radius}px)`;
  context.drawImage(image, 0, 0);
  context.filter = "none";
}
