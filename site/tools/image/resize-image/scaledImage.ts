// Drawing a decoded image at a new size and encoding it: the one step the resizing pages share.
import { EMPTY_ENCODING_MESSAGE, encodeCanvas, ImageEncodingError, type ImageType } from "../encoding";
import type { PixelSize } from "./resizeImage";

interface ScaleOptions {
  readonly type: ImageType;
  readonly quality?: number;
  /** Smoothing with this quality; the canvas's default smoothing when not given. */
  readonly smoothing?: ImageSmoothingQuality;
}

/**
 * A canvas of exactly `size` for drawing on. Beyond the engine's largest canvas the context is lost
 * (or never made), so this fails with the encoding message before the image is drawn at all.
 */
function canvasOfSize({ width, height }: PixelSize): { canvas: HTMLCanvasElement; context: CanvasRenderingContext2D } {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  // The size attributes wrap or refuse values they cannot hold.
  const sized = canvas.width === width && canvas.height === height;
  const context = sized ? canvas.getContext("2d") : null;
  if (context === null || context.isContextLost?.()) {
    canvas.width = canvas.height = 0;
    throw new ImageEncodingError(EMPTY_ENCODING_MESSAGE);
  }
  return { canvas, context };
}

/** The image drawn scaled into a `size` canvas and encoded; the canvas's memory is released afterwards. */
export async function encodeScaledImage(image: CanvasImageSource, size: PixelSize, options: ScaleOptions): Promise<Blob> {
  const { canvas, context } = canvasOfSize(size);
  try {
    if (options.smoothing !== undefined) {
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = options.smoothing;
    }
    context.drawImage(image, 0, 0, size.width, size.height);
    return await encodeCanvas(canvas, options.type, options.quality);
  } finally {
    canvas.width = canvas.height = 0;
  }
}
