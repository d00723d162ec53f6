import { sizedCanvas } from "../canvasWork";

/** The image drawn on a hidden canvas at its natural size, read back as its RGBA buffer. */
export function imagePixels(image: CanvasImageSource, width: number, height: number): Uint8ClampedArray {
  const { canvas, context } = sizedCanvas(width, height);
  try {
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, width, height).data;
  } finally {
    canvas.width = 0;
    canvas.height = 0;
  }
}
