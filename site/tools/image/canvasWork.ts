import { EMPTY_ENCODING_MESSAGE, encodeCanvas, ImageEncodingError, type ImageType } from "./encoding";

/**
 * A canvas of the given size with its 2D context. Beyond the engine's largest canvas the size attributes
 * wrap or refuse the value, or the context is lost or never made: that fails with the encoding message
 * before anything is drawn.
 */
export function sizedCanvas(width: number, height: number): { canvas: HTMLCanvasElement; context: CanvasRenderingContext2D } {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const sized = canvas.width === width && canvas.height === height;
  const context = sized ? canvas.getContext("2d") : null;
  if (context === null || context.isContextLost?.()) {
    canvas.width = canvas.height = 0;
    throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  }
  return { canvas, context };
}

/** Draws on a new canvas and encodes it, then gives the canvas's memory back. */
export async function drawAndEncode(
  width: number,
  height: number,
  draw: (context: CanvasRenderingContext2D) => void,
  type: ImageType = "image/png",
  quality?: number,
): Promise<Blob> {
  const { canvas, context } = sizedCanvas(width, height);
  try {
    draw(context);
    return await encodeCanvas(canvas, type, quality);
  } finally {
    canvas.width = 0;
    canvas.height = 0;
  }
}

/** An error's own message, or a general one when it has none. */
export function errorMessage(error: unknown, fallback = "Something went wrong."): string {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return message.trim() === "" ? fallback : message;
}

/** An error as a "❌ " error line shows it. */
export const errorLineText = (error: unknown) => `❌ ${errorMessage(error)}`;

/** The message for a failed draw or encoding, as the page shows it. */
export function failureMessage(error: unknown): string {
  const reason = error instanceof Error ? error.message : String(error);
  return reason.startsWith("The image could not") ? `❌ ${reason}` : `❌ The image could not be processed: ${reason}`;
}

/** Resolves once the browser has painted (a busy button, say); never waits long in a hidden page. */
export function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    const fallback = setTimeout(resolve, 100);
    requestAnimationFrame(() =>
      setTimeout(() => {
        clearTimeout(fallback);
        resolve();
      }, 0),
    );
  });
}

/** Gives the canvases' memory back. */
export function releaseCanvases(canvases: readonly HTMLCanvasElement[]): void {
  for (const canvas of canvases) canvas.width = canvas.height = 0;
}
