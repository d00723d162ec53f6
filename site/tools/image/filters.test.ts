// The pixel formulas of the filter tools on tiny RGBA buffers.
import { describe, expect, it } from "vitest";
import { colorizePixels } from "./colorize-image/colorizeImage";
import { duotonePixels } from "./duotone-effect-spotify/duotoneEffect";
import { grayscalePixels } from "./grayscale-image/grayscaleImage";
import { invertPixels } from "./invert-image-colors/invertImageColors";
import { reducedSize } from "./pixelate-effect-image/pixelateEffect";
import { parseHexChannels } from "./pixels";
import { rotatedSize } from "./rotate-image/rotateImage";
import { sharpenPixels } from "./sharpen-image/sharpenImage";

const buffer = (...pixels: number[][]) => new Uint8ClampedArray(pixels.flat());
const pixelsOf = (data: Uint8ClampedArray) => Array.from({ length: data.length / 4 }, (_, index) => Array.from(data.subarray(index * 4, index * 4 + 4)));

describe("invert", () => {
  it("subtracts R, G and B from 255, keeps alpha, and undoes itself", () => {
    const data = buffer([0, 128, 255, 10], [12, 34, 56, 255]);
    invertPixels(data);
    expect(pixelsOf(data)).toEqual([[255, 127, 0, 10], [243, 221, 199, 255]]);
    invertPixels(data);
    expect(pixelsOf(data)).toEqual([[0, 128, 255, 10], [12, 34, 56, 255]]);
  });
});

describe("grayscale", () => {
  it("gives every channel the rounded luminosity and keeps alpha", () => {
    const data = buffer([255, 0, 0, 255], [0, 255, 0, 128], [0, 0, 255, 0], [255, 255, 255, 255], [10, 20, 30, 77]);
    grayscalePixels(data);
    // 76.245, 149.685, 29.07, 255, 18.15
    expect(pixelsOf(data)).toEqual([[76, 76, 76, 255], [150, 150, 150, 128], [29, 29, 29, 0], [255, 255, 255, 255], [18, 18, 18, 77]]);
  });
});

describe("duotone", () => {
  const defaults = [parseHexChannels("#000033"), parseHexChannels("#ff6b6b")] as const;

  it("maps black to the shadow, white to the highlight and mid-grey between", () => {
    const data = buffer([0, 0, 0, 255], [255, 255, 255, 200], [128, 128, 128, 255]);
    duotonePixels(data, ...defaults);
    expect(pixelsOf(data)).toEqual([[0, 0, 51, 255], [255, 107, 107, 200], [128, 54, 79, 255]]);
  });

  it("stores 0 for a colour channel that is not a number", () => {
    const data = buffer([255, 255, 255, 255]);
    duotonePixels(data, parseHexChannels("#000000"), parseHexChannels("#abc"));
    expect(pixelsOf(data)).toEqual([[171, 12, 0, 255]]);
  });
});

describe("colorize", () => {
  const tint = parseHexChannels("#6c63ff");
  const source = () => buffer([200, 100, 0, 255], [0, 0, 0, 0], [255, 255, 255, 128]);

  it("leaves the image as it is at strength 0, even with an unreadable tint", () => {
    for (const colour of [tint, parseHexChannels("#abc")]) {
      const data = source();
      colorizePixels(data, colour, 0);
      expect(data).toEqual(source());
    }
  });

  it("blends towards the tint, reaching it at 100", () => {
    const half = source();
    colorizePixels(half, tint, 50);
    // (200 + 108) / 2, (100 + 99) / 2 = 99.5 up, (0 + 255) / 2 = 127.5 up
    expect(pixelsOf(half)[0]).toEqual([154, 100, 128, 255]);
    const full = source();
    colorizePixels(full, tint, 100);
    expect(pixelsOf(full)).toEqual([[108, 99, 255, 255], [108, 99, 255, 0], [108, 99, 255, 128]]);
  });

  it("sets an unreadable tint channel to 0 above strength 0", () => {
    const data = buffer([200, 100, 50, 255]);
    colorizePixels(data, parseHexChannels("#abc"), 1);
    expect(pixelsOf(data)).toEqual([[200, 99, 0, 255]]);
  });
});

describe("sharpen", () => {
  const grid = (width: number, height: number, value: (x: number, y: number) => number) =>
    new Uint8ClampedArray(Array.from({ length: width * height }, (_, index) => {
      const grey = value(index % width, Math.floor(index / width));
      return [grey, grey, grey, 200];
    }).flat());

  it("leaves a flat image unchanged at every amount", () => {
    for (const amount of [1, 50, 100]) {
      const flat = grid(4, 4, () => 97);
      expect(sharpenPixels(flat, 4, 4, amount)).toEqual(flat);
    }
  });

  it("pushes a bright centre up and its neighbours down, never the border", () => {
    const source = grid(5, 5, (x, y) => (x === 2 && y === 2 ? 150 : 100));
    const output = sharpenPixels(source, 5, 5, 25);
    const grey = (x: number, y: number) => output[(y * 5 + x) * 4];
    expect(grey(2, 2)).toBe(250); // 150·3 − 4·100·0.5
    expect(grey(1, 2)).toBe(75); // 100·3 − (150 + 300)·0.5
    expect([grey(0, 0), grey(2, 0), grey(4, 4)]).toEqual([100, 100, 100]);
    expect(output[(2 * 5 + 2) * 4 + 3]).toBe(200);
    expect(source[(2 * 5 + 2) * 4]).toBe(150);
  });

  it("handles images too small to have an inside", () => {
    const tiny = grid(2, 1, () => 10);
    expect(sharpenPixels(tiny, 2, 1, 100)).toEqual(tiny);
  });
});

describe("sizes", () => {
  it.each<[number, number, number, number, number]>([
    [100, 100, 45, 141, 141],
    [100, 50, 90, 50, 100],
    [100, 50, 180, 100, 50],
    [100, 50, 270, 50, 100],
    [100, 50, 0, 100, 50],
    [100, 50, 360, 100, 50],
    [1, 1, 30, 1, 1],
  ])("%s × %s turned %s° needs %s × %s", (width, height, angle, newWidth, newHeight) => {
    expect(rotatedSize(width, height, angle)).toEqual({ width: newWidth, height: newHeight });
  });

  it.each<[number, number, number, number, number]>([
    [100, 100, 30, 3, 3],
    [100, 100, 10, 10, 10],
    [20, 5, 10, 2, 1],
    [1, 1, 50, 1, 1],
  ])("%s × %s in blocks of %s is reduced to %s × %s", (width, height, block, reducedWidth, reducedHeight) => {
    expect(reducedSize(width, height, block)).toEqual({ width: reducedWidth, height: reducedHeight });
  });
});
