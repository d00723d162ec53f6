import { describe, expect, it } from "vitest";
import { colourCount, dominantColors } from "./dominantColors";

type Rgba = readonly [number, number, number, number];

/** An RGBA buffer of runs of one colour each. */
function buffer(...runs: readonly [Rgba, number][]): Uint8ClampedArray {
  const pixels = runs.flatMap(([colour, count]) => Array.from({ length: count }, () => colour));
  return new Uint8ClampedArray(pixels.flat());
}

describe("the count field", () => {
  it.each<[string, number]>([
    ["", 8],
    ["abc", 8],
    ["0", 8],
    ["50", 20],
    ["-3", 1],
    ["5", 5],
    ["3.9", 3],
  ])("‹%s› asks for %d colours", (text, count) => {
    expect(colourCount(text)).toBe(count);
  });
});

describe("dominant colours", () => {
  it("gives one colour for a pure white image, 256 written as ff", () => {
    expect(dominantColors(buffer([[255, 255, 255, 255], 400]), 8)).toEqual(["#ffffff"]);
  });

  it("orders by count, ties in the order first met, quantised to the 32-step grid", () => {
    const pixels = buffer(
      [[10, 200, 30, 255], 3], // → (0, 192, 32)
      [[100, 100, 100, 255], 5], // → (96, 96, 96)
      [[250, 5, 5, 255], 3], // → (256, 0, 0)
      [[17, 17, 17, 255], 1], // → (32, 32, 32)
    );
    expect(dominantColors(pixels, 8)).toEqual(["#606060", "#00c020", "#ff0000", "#202020"]);
    expect(dominantColors(pixels, 2)).toEqual(["#606060", "#00c020"]);
  });

  it("counts transparent pixels with their stored colour", () => {
    expect(dominantColors(buffer([[0, 0, 255, 0], 6], [[255, 0, 0, 255], 4]), 8)).toEqual(["#0000ff", "#ff0000"]);
  });

  it("samples every step-th pixel of a large image", () => {
    // 20 000 pixels: step 4, so pixels 0, 4, 8, … are read; the odd pixels' green is never seen.
    const pixels = new Uint8ClampedArray(20_000 * 4);
    for (let pixel = 0; pixel < 20_000; pixel += 1) pixels.set(pixel % 2 === 0 ? [0, 0, 0, 255] : [0, 255, 0, 255], pixel * 4);
    expect(dominantColors(pixels, 8)).toEqual(["#000000"]);
  });
});
