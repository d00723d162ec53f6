import { describe, expect, it } from "vitest";
import { extractPalette, mergeSimilar, paletteCss, paletteLines, paletteSize } from "./palette";

type Rgba = readonly [number, number, number, number];

function buffer(...runs: readonly [Rgba, number][]): Uint8ClampedArray {
  const pixels = runs.flatMap(([colour, count]) => Array.from({ length: count }, () => colour));
  return new Uint8ClampedArray(pixels.flat());
}

describe("palette extraction", () => {
  it("gives one red at 50 % for an image half opaque red, half transparent", () => {
    expect(extractPalette(buffer([[255, 0, 0, 255], 50], [[0, 0, 255, 0], 50]), 8)).toEqual([
      { hex: "#ff0000", rgb: [255, 0, 0], percentage: 50 },
    ]);
  });

  it("skips alpha below 128 only", () => {
    const palette = extractPalette(buffer([[0, 0, 255, 128], 1], [[0, 0, 255, 127], 3]), 8);
    expect(palette).toEqual([{ hex: "#0000ff", rgb: [0, 0, 255], percentage: 25 }]);
  });

  it("merges (230, 10, 10) into the more frequent (250, 0, 0), which keeps its colour", () => {
    expect(extractPalette(buffer([[250, 0, 0, 255], 3], [[230, 10, 10, 255], 1]), 8)).toEqual([
      { hex: "#fa0000", rgb: [250, 0, 0], percentage: 100 },
    ]);
  });

  it("moves a bucket's colour halfway towards each later pixel", () => {
    // All three fall in the bucket (256, 0, 0): 248 → (248 + 254) / 2 = 251 → (251 + 252) / 2 = 251.5, not
    // their mean 251.33.
    expect(extractPalette(buffer([[248, 0, 0, 255], 1], [[254, 0, 0, 255], 1], [[252, 0, 0, 255], 1]), 8)).toEqual([
      { hex: "#fc0000", rgb: [252, 0, 0], percentage: 100 },
    ]);
  });

  it("sorts by count, ties in first-seen order, and takes the first k", () => {
    const pixels = buffer([[0, 0, 255, 255], 2], [[0, 255, 0, 255], 3], [[255, 255, 255, 255], 2], [[0, 0, 0, 255], 1]);
    expect(extractPalette(pixels, 8).map(({ hex, percentage }) => [hex, percentage])).toEqual([
      ["#00ff00", 37.5],
      ["#0000ff", 25],
      ["#ffffff", 25],
      ["#000000", 12.5],
    ]);
    expect(extractPalette(pixels, 2).map(({ hex }) => hex)).toEqual(["#00ff00", "#0000ff"]);
  });

  it("samples every step-th pixel and counts shares against floor(pixels / step)", () => {
    // 30 001 pixels: step 3, 10 000 sampled, but pixels 0, 3, …, 30 000 make 10 001 visits.
    const pixels = new Uint8ClampedArray(30_001 * 4);
    for (let pixel = 0; pixel < 30_001; pixel += 1) pixels.set(pixel % 3 === 0 ? [255, 255, 0, 255] : [0, 0, 255, 255], pixel * 4);
    expect(extractPalette(pixels, 8)).toEqual([{ hex: "#ffff00", rgb: [255, 255, 0], percentage: 100 }]);
  });
});

describe("merging", () => {
  const bucket = (red: number, green: number, blue: number, count: number) => ({ red, green, blue, count });

  it("adds to the first kept colour within distance 40 and stops at 3 × k kept", () => {
    const kept = mergeSimilar(
      [bucket(0, 0, 0, 9), bucket(100, 0, 0, 8), bucket(30, 0, 0, 7), bucket(200, 0, 0, 6), bucket(70, 0, 0, 5), bucket(0, 200, 0, 4)],
      1,
    );
    // (30, 0, 0) is 30 from black and 70 from (100, 0, 0); (70, 0, 0) is 30 from (100, 0, 0).
    // Three colours are kept by then, so (70, 0, 0) and (0, 200, 0) are not looked at.
    expect(kept).toEqual([bucket(0, 0, 0, 16), bucket(100, 0, 0, 8), bucket(200, 0, 0, 6)]);
  });

  it("keeps a colour exactly 40 away", () => {
    expect(mergeSimilar([bucket(0, 0, 0, 2), bucket(40, 0, 0, 1)], 8)).toHaveLength(2);
  });
});

describe("copied texts", () => {
  const palette = [
    { hex: "#ff0000", rgb: [255, 0, 0] as const, percentage: 62.5 },
    { hex: "#00ff00", rgb: [0, 255, 0] as const, percentage: 20 },
  ];

  it("writes one line per colour and a CSS block", () => {
    expect(paletteLines(palette)).toBe("#ff0000 - rgb(255, 0, 0) - 62.5%\n#00ff00 - rgb(0, 255, 0) - 20%");
    expect(paletteCss(palette)).toBe(":root {\n  --palette-1: #ff0000;\n  --palette-2: #00ff00;\n}");
  });
});

it.each<[number, number]>([
  [8, 8],
  [0, 1],
  [50, 20],
])("slider value %d gives %d colours", (value, size) => {
  expect(paletteSize(value)).toBe(size);
});
