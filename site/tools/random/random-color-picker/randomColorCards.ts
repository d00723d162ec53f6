// Random colours with the texts of their cards: hex, rgb() and hsl() lines, and a readable text colour.

import { leadingIntegerInRange } from "../../kits/numbers";
import type { RandomSource } from "../../kits/random";
import { contrastTextColor, hexToRgb, randomHex, rgbToHsl, roundedHsl } from "../../colour/colour";

export const COUNT_RANGE = { fallback: 6, min: 1, max: 50 } as const;

export interface ColorCard {
  /** Lower case, as copied: "#6c63ff". */
  readonly hex: string;
  /** "rgb(108, 99, 255)" */
  readonly rgbLine: string;
  /** "hsl(243°, 100%, 69%)" */
  readonly hslLine: string;
  /** Black on a light colour, white on a dark one. */
  readonly textColor: "#000000" | "#ffffff";
}

export function colorCard(hex: string): ColorCard {
  const rgb = hexToRgb(hex);
  const { hue, saturation, lightness } = roundedHsl(rgbToHsl(rgb.red, rgb.green, rgb.blue));
  return {
    hex,
    rgbLine: `rgb(${rgb.red}, ${rgb.green}, ${rgb.blue})`,
    hslLine: `hsl(${hue}°, ${saturation}%, ${lightness}%)`,
    textColor: contrastTextColor(rgb),
  };
}

/** The typed number of colours (1 to 50, 6 by default), each from #000000 to #fffffe. */
export function generateColorCards(count: string, random: RandomSource = Math.random): ColorCard[] {
  return Array.from({ length: leadingIntegerInRange(count, COUNT_RANGE) }, () => colorCard(randomHex(random)));
}
