import { releaseCanvases, sizedCanvas } from "../canvasWork";
import { decodeFileAsObjectUrl, ImageDecodingError } from "../imageFiles";
import { centredOffset, FRAME_BACKGROUND, frameSize } from "./gifFrames";

/** Names the file that stopped the frames from being built. */
export class FrameFileError extends Error {
  override name = "FrameFileError";
}

/**
 * Every file decoded in order, then drawn at natural size in the middle of a white frame of the largest
 * width and height. A file that cannot be decoded stops the whole run with its name.
 */
export async function frameCanvases(files: readonly File[]): Promise<HTMLCanvasElement[]> {
  const images: HTMLImageElement[] = [];
  const urls: string[] = [];
  try {
    for (const file of files) {
      try {
        const { url, image } = await decodeFileAsObjectUrl(file);
        urls.push(url);
        if (image.naturalWidth === 0 || image.naturalHeight === 0) throw new ImageDecodingError("no pixels");
        images.push(image);
      } catch (error) {
        if (error instanceof ImageDecodingError) throw new FrameFileError(`${file.name} could not be read as an image.`);
        throw error;
      }
    }
    const frame = frameSize(images.map((image) => ({ width: image.naturalWidth, height: image.naturalHeight })));
    const canvases: HTMLCanvasElement[] = [];
    try {
      for (const image of images) {
        const { canvas, context } = sizedCanvas(frame.width, frame.height);
        canvases.push(canvas);
        context.fillStyle = FRAME_BACKGROUND;
        context.fillRect(0, 0, frame.width, frame.height);
        const { x, y } = centredOffset(frame, { width: image.naturalWidth, height: image.naturalHeight });
        context.drawImage(image, x, y);
      }
    } catch (error) {
      releaseCanvases(canvases);
      throw error;
    }
    return canvases;
  } finally {
    for (const url of urls) URL.revokeObjectURL(url);
  }
}
