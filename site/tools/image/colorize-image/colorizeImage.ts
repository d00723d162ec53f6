import { channelValue } from "../pixels";

export const DEFAULT_TINT = "#6c63ff";
export const DEFAULT_STRENGTH = 50;

/**
 * Each channel c becomes min(255, c·(1 − n) + t·n) with n = strength / 100 and t the tint's channel.
 * At strength 0 the tint plays no part, so a tint channel that is not a number leaves the image as it is.
 */
export function colorizePixels(pixels: Uint8ClampedArray, tint: readonly [number, number, number], strength: number): void {
  const share = strength / 100;
  const tinted = tint.map((channel) => (share === 0 ? 0 : channel * share));
  for (let index = 0; index < pixels.length; index += 4) {
    for (let channel = 0; channel < 3; channel += 1) {
      pixels[index + channel] = channelValue(Math.min(255, pixels[index + channel]! * (1 - share) + tinted[channel]!));
    }
  }
}
