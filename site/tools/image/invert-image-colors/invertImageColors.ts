/** Every pixel's R, G and B become 255 minus the value; alpha stays. */
export function invertPixels(pixels: Uint8ClampedArray): void {
  for (let index = 0; index < pixels.length; index += 4) {
    pixels[index] = 255 - pixels[index]!;
    pixels[index + 1] = 255 - pixels[index + 1]!;
    pixels[index + 2] = 255 - pixels[index + 2]!;
  }
}
