// Drawing a decoded image at a new size and encoding it: the one step the resizing pages share.
import { drawAndEncode } from "./canvasWork";
import type { ImageType } from "./encoding";
import type { PixelSize } from "./pixelSize";

interface ScaleOptions {
  readonly type: ImageType;
  readonly quality?: number;
  /** Smoothing with this quality; the canvas's default smoothing when not given. */
  readonly smoothing?: ImageSmoothingQuality;
}

/** The image drawn scaled into a `size` canvas and encoded; the canvas's memory is released afterwards. */
export async function encodeScaledImage(image: CanvasImageSource, size: PixelSize, options: ScaleOptions): Promise<Blob> {
  return drawAndEncode(
    size.width,
    size.height,
    (context) => {
      if (options.smoothing !== undefined) {
        context.imageSmoothingEnabled = true;
        context.imageSmoothingQuality = options.smoothing;
      }
      context.drawImage(image, 0, 0, size.width, size.height);
    },
    options.type,
    options.quality,
  );
}
