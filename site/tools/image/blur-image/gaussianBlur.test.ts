import { describe, expect, it } from "vitest";
import { boxWidthsForGaussian, gaussianBlurPixels } from "./gaussianBlur";

describe("boxWidthsForGaussian", () => {
  it.each<[number, number[]]>([
    [1, [1, 1, 3]],
    [5, [9, 9, 11]],
    [30, [59, 59, 61]],
  ])("σ = %s gives odd boxes %j whose variance is about σ²", (sigma, widths) => {
    const boxes = boxWidthsForGaussian(sigma);
    expect(boxes).toEqual(widths);
    const variance = boxes.reduce((sum, width) => sum + (width * width - 1) / 12, 0);
    expect(Math.abs(variance - sigma * sigma)).toBeLessThan(sigma * sigma * 0.25 + 0.5);
  });
});

const square = (size: number, rgba: number[]) => new Uint8ClampedArray(Array.from({ length: size * size }, () => rgba).flat());
const at = (pixels: Uint8ClampedArray, size: number, x: number, y: number) => Array.from(pixels.subarray((y * size + x) * 4, (y * size + x) * 4 + 4));

describe("gaussianBlurPixels", () => {
  it("fades the edges of an opaque image towards transparent and keeps its colour", () => {
    const pixels = square(40, [200, 40, 40, 255]);
    gaussianBlurPixels(pixels, 40, 40, 5);
    const [corner, edge, centre] = [at(pixels, 40, 0, 0), at(pixels, 40, 20, 0), at(pixels, 40, 20, 20)];
    expect(centre).toEqual([200, 40, 40, 255]);
    expect(edge[3]).toBeGreaterThan(120);
    expect(edge[3]).toBeLessThan(150);
    expect(corner[3]).toBeGreaterThan(55);
    expect(corner[3]).toBeLessThan(90);
    // Transparency does not darken the colour: it is blurred premultiplied.
    expect(corner.slice(0, 3)).toEqual([200, 40, 40]);
  });

  it("spreads a dot symmetrically, keeping about its weight", () => {
    const pixels = square(21, [0, 0, 0, 0]);
    pixels.set([255, 255, 255, 255], (10 * 21 + 10) * 4);
    gaussianBlurPixels(pixels, 21, 21, 2);
    expect(at(pixels, 21, 8, 10)).toEqual(at(pixels, 21, 12, 10));
    expect(at(pixels, 21, 10, 8)).toEqual(at(pixels, 21, 8, 10));
    expect(at(pixels, 21, 10, 10)[3]).toBeLessThan(20);
    let weight = 0;
    for (let index = 3; index < pixels.length; index += 4) weight += pixels[index]!;
    expect(weight).toBeGreaterThan(230);
    expect(weight).toBeLessThan(280);
  });

  it("copes with a 1 × 1 image", () => {
    const pixels = new Uint8ClampedArray([10, 20, 30, 255]);
    gaussianBlurPixels(pixels, 1, 1, 30);
    expect(pixels[3]).toBeLessThan(10);
  });
});
