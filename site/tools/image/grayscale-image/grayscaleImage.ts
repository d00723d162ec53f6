import { channelValue, luminosity } from "../pixels";

/** R, G and B all become the pixel's luminosity 0.299·R + 0.587·G + 0.114·B; alpha stays. */
export function grayscalePixels(pixels: Uint8ClampedArray): void {
  for (let index = 0; index < pixels.length; index += 4) {
    const grey = channelValue(luminosity(pixels[index]!, pixels[index + 1]!, pixels[index + 2]!));
    pixels[index] = grey;
    pixels[index + 1] = grey;
    pixels[index + 2] = grey;
  }
}
