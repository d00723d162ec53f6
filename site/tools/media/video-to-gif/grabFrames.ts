import { releaseCanvases, sizedCanvas } from "../../image/canvasWork";

/** How long one seek may take before the run gives up instead of waiting for good. */
const SEEK_TIMEOUT_MS = 15_000;

/** Moves the player to `time` and resolves once the picture there is ready. */
export function seekTo(video: HTMLVideoElement, time: number): Promise<void> {
  return new Promise((resolve, reject) => {
    const finish = (outcome: () => void) => {
      clearTimeout(timer);
      video.removeEventListener("seeked", onSeeked);
      video.removeEventListener("error", onError);
      outcome();
    };
    const onSeeked = () => finish(resolve);
    const onError = () => finish(() => reject(new Error("The video could not be read.")));
    const timer = setTimeout(
      () => finish(() => reject(new Error(`The video did not reach ${time.toFixed(1)} s.`))),
      SEEK_TIMEOUT_MS,
    );
    video.addEventListener("seeked", onSeeked);
    video.addEventListener("error", onError);
    video.currentTime = time;
  });
}

export interface GrabOptions {
  readonly times: readonly number[];
  readonly width: number;
  readonly height: number;
  /** Called before each frame is grabbed with its index. */
  readonly onFrame: (index: number) => void;
  /** Asked before each frame: true ends the grabbing early (the page was left). */
  readonly cancelled: () => boolean;
}

/** One canvas per moment, holding the player's picture there scaled to the GIF's size. */
export async function grabFrames(video: HTMLVideoElement, options: GrabOptions): Promise<HTMLCanvasElement[]> {
  const canvases: HTMLCanvasElement[] = [];
  try {
    for (const [index, time] of options.times.entries()) {
      if (options.cancelled()) break;
      options.onFrame(index);
      await seekTo(video, time);
      const { canvas, context } = sizedCanvas(options.width, options.height);
      canvases.push(canvas);
      context.drawImage(video, 0, 0, options.width, options.height);
    }
    return canvases;
  } catch (error) {
    releaseCanvases(canvases);
    throw error;
  }
}
