import { channelValue } from "../pixels";

export const DEFAULT_SHARPEN_AMOUNT = 50;

/**
 * The RGBA pixels sharpened with the kernel [0, −n, 0], [−n, 1 + 4n, −n], [0, −n, 0], n = amount / 50.
 * The outer one-pixel border keeps its values, and alpha is untouched; returns a new buffer.
 */
export function sharpenPixels(source: Uint8ClampedArray, width: number, height: number, amount: number): Uint8ClampedArray {
  const output = new Uint8ClampedArray(source);
  const side = amount / 50;
  const centre = 1 + 4 * side;
  const row = width * 4;
  for (let y = 1; y < height - 1; y += 1) {
    for (let x = 1; x < width - 1; x += 1) {
      const index = y * row + x * 4;
      for (let channel = index; channel < index + 3; channel += 1) {
        const around = source[channel - row]! + source[channel + row]! + source[channel - 4]! + source[channel + 4]!;
        output[channel] = channelValue(source[channel]! * centre - around * side);
      }
    }
  }
  return output;
}
