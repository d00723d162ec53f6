import { channelValue, luminosity } from "../pixels";

export const DEFAULT_SHADOW = "#000033";
export const DEFAULT_HIGHLIGHT = "#ff6b6b";

type Rgb = readonly [number, number, number];

/** With L the pixel's luminosity over 255, each channel becomes s + (h − s)·L (shadow s, highlight h). */
export function duotonePixels(pixels: Uint8ClampedArray, shadow: Rgb, highlight: Rgb): void {
  const [shadowRed, shadowGreen, shadowBlue] = shadow;
  const [redSpan, greenSpan, blueSpan] = [highlight[0] - shadowRed, highlight[1] - shadowGreen, highlight[2] - shadowBlue];
  for (let index = 0; index < pixels.length; index += 4) {
    const lightness = luminosity(pixels[index]!, pixels[index + 1]!, pixels[index + 2]!) / 255;
    pixels[index] = channelValue(shadowRed + redSpan * lightness);
    pixels[index + 1] = channelValue(shadowGreen + greenSpan * lightness);
    pixels[index + 2] = channelValue(shadowBlue + blueSpan * lightness);
  }
}
