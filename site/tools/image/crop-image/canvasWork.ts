import { encodeCanvas, type ImageType } from "../encoding";

/** A canvas of the given size with its 2D context; throws when the web view cannot make one that large. */
export function sizedCanvas(width: number, height: number): { canvas: HTMLCanvasElement; context: CanvasRenderingContext2D } {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  if (context === null) throw new Error("The image could not be drawn: it is larger than this browser's canvas allows.");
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

/** The message for a failed draw or encoding, as the page shows it. */
export function failureMessage(error: unknown): string {
  const reason = error instanceof Error ? error.message : String(error);
  return reason.startsWith("The image could not") ? `❌ ${reason}` : `❌ The image could not be processed: ${reason}`;
}
