import { leadingIntegerInRange } from "../../kits/numbers";
import { rgbToHex } from "../../colour/colour";

/** Pixels visited, about this many whatever the image's size. */
const SAMPLES = 5000;

/** The count field read as an integer: 8 when empty, 0 or unreadable, then kept within 1..20. */
export function colourCount(text: string): number {
  return leadingIntegerInRange(text, { fallback: 8, min: 1, max: 20 });
}

/** A channel on the 32-step grid 0, 32, …, 256. */
const quantised = (value: number) => 32 * Math.round(value / 32);

/**
 * The most frequent colours of an RGBA buffer, on a coarse 32-step grid, most frequent first (ties in
 * the order first met). Alpha is ignored: a transparent pixel counts with the colour it stores.
 */
export function dominantColors(rgba: ArrayLike<number>, count: number): string[] {
  const pixelCount = Math.floor(rgba.length / 4);
  const step = Math.max(1, Math.floor(pixelCount / SAMPLES));
  const tally = new Map<string, { red: number; green: number; blue: number; count: number }>();
  for (let pixel = 0; pixel < pixelCount; pixel += step) {
    const offset = pixel * 4;
    const red = quantised(rgba[offset]!);
    const green = quantised(rgba[offset + 1]!);
    const blue = quantised(rgba[offset + 2]!);
    const key = `${red},${green},${blue}`;
    const entry = tally.get(key);
    if (entry === undefined) tally.set(key, { red, green, blue, count: 1 });
    else entry.count += 1;
  }
  // Array.prototype.sort is stable, so equal counts keep the order in which they were met.
  return [...tally.values()]
    .sort((a, b) => b.count - a.count)
    .slice(0, count)
    .map(({ red, green, blue }) => rgbToHex(red, green, blue));
}
