/** Pixels visited, about this many whatever the image's size. */
const SAMPLES = 10_000;
/** Colours closer than this (Euclidean RGB distance) are merged. */
const MERGE_DISTANCE = 40;

export interface PaletteEntry {
  readonly hex: string;
  readonly rgb: readonly [number, number, number];
  /** Share of the sampled pixels, one decimal. */
  readonly percentage: number;
}

interface Bucket {
  red: number;
  green: number;
  blue: number;
  count: number;
}

/** The slider's value, kept within 1..20. */
export function paletteSize(value: number): number {
  return Math.min(20, Math.max(1, Math.round(value) || 1));
}

const quantised = (value: number) => 16 * Math.round(value / 16);

function distance(a: Bucket, b: Bucket): number {
  return Math.hypot(a.red - b.red, a.green - b.green, a.blue - b.blue);
}

/**
 * Buckets of similar colours. A bucket's colour moves halfway towards each further pixel that falls in
 * it, so later pixels weigh more. Pixels with alpha below 128 are skipped.
 */
function sampleBuckets(rgba: ArrayLike<number>, step: number, pixelCount: number): Bucket[] {
  const buckets = new Map<string, Bucket>();
  for (let pixel = 0; pixel < pixelCount; pixel += step) {
    const offset = pixel * 4;
    if (rgba[offset + 3]! < 128) continue;
    const red = rgba[offset]!;
    const green = rgba[offset + 1]!;
    const blue = rgba[offset + 2]!;
    const key = `${quantised(red)},${quantised(green)},${quantised(blue)}`;
    const bucket = buckets.get(key);
    if (bucket === undefined) {
      buckets.set(key, { red, green, blue, count: 1 });
    } else {
      bucket.count += 1;
      bucket.red = (bucket.red + red) / 2;
      bucket.green = (bucket.green + green) / 2;
      bucket.blue = (bucket.blue + blue) / 2;
    }
  }
  return [...buckets.values()];
}

/**
 * Buckets sorted by count, each folded into the first kept colour closer than the merge distance
 * (which keeps its own colour) or kept itself, until 3 × `size` colours are kept.
 */
export function mergeSimilar(sortedBuckets: readonly Bucket[], size: number): Bucket[] {
  const kept: Bucket[] = [];
  for (const bucket of sortedBuckets) {
    if (kept.length >= 3 * size) break;
    const near = kept.find((colour) => distance(colour, bucket) < MERGE_DISTANCE);
    if (near === undefined) kept.push({ ...bucket });
    else near.count += bucket.count;
  }
  return kept;
}

const hexDigits = (value: number) => value.toString(16).padStart(2, "0");

/** The `size` dominant colours of an RGBA buffer with their share of the sampled pixels. */
export function extractPalette(rgba: ArrayLike<number>, size: number): PaletteEntry[] {
  const pixelCount = Math.floor(rgba.length / 4);
  const step = Math.max(1, Math.floor(pixelCount / SAMPLES));
  // Skipped transparent pixels stay in the total, so an image with transparency sums to less than 100 %.
  const sampled = Math.floor(pixelCount / step);
  // Stable sorts: ties keep the order in which the colours were first met.
  const buckets = sampleBuckets(rgba, step, pixelCount).sort((a, b) => b.count - a.count);
  return mergeSimilar(buckets, size)
    .sort((a, b) => b.count - a.count)
    .slice(0, size)
    .map(({ red, green, blue, count }) => {
      const rgb = [Math.round(red), Math.round(green), Math.round(blue)] as const;
      return {
        hex: `#${rgb.map(hexDigits).join("")}`,
        rgb,
        percentage: Math.round((count / sampled) * 1000) / 10,
      };
    });
}

/** "Copy All": one line per colour, "{hex} - rgb({r}, {g}, {b}) - {p}%". */
export function paletteLines(palette: readonly PaletteEntry[]): string {
  return palette.map(({ hex, rgb, percentage }) => `${hex} - rgb(${rgb.join(", ")}) - ${percentage}%`).join("\n");
}

/** "Copy CSS": a :root block with one custom property per colour, numbered from 1. */
export function paletteCss(palette: readonly PaletteEntry[]): string {
  return [":root {", ...palette.map(({ hex }, index) => `  --palette-${index + 1}: ${hex};`), "}"].join("\n");
}
