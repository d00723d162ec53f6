import { describe, expect, it } from "vitest";
import {
  applyRatio,
  clampRectangle,
  cropRegion,
  displayScale,
  dragRectangle,
  resetRectangle,
  sizeLabel,
  typeIntoField,
  type CropHandle,
  type CropRectangle,
} from "./cropRectangle";

const image = { width: 1000, height: 800 };
const rect = (x: number, y: number, w: number, h: number): CropRectangle => ({ x, y, w, h });

describe("clamp", () => {
  it.each<[CropRectangle, CropRectangle]>([
    [rect(100, 100, 200, 200), rect(100, 100, 200, 200)],
    [rect(-5, -7, 200, 200), rect(0, 0, 200, 200)],
    [rect(900, 700, 200, 200), rect(800, 600, 200, 200)],
    [rect(50, 50, 2, 3), rect(50, 50, 10, 10)],
    [rect(50, 50, 5000, 5000), rect(0, 0, 1000, 800)],
  ])("%o becomes %o", (input, expected) => {
    expect(clampRectangle(input, image)).toEqual(expected);
  });

  it("shrinks the minimum to the side of an image smaller than 10 pixels", () => {
    expect(clampRectangle(rect(3, 0, 10, 10), { width: 1, height: 4 })).toEqual(rect(0, 0, 1, 4));
    expect(resetRectangle({ width: 1, height: 1 }, 16 / 9)).toEqual(rect(0, 0, 1, 1));
  });
});

describe("ratio", () => {
  it("fits a 1000 × 1000 image to 16:9 at the current corner", () => {
    expect(applyRatio(rect(0, 0, 1000, 1000), 16 / 9, { width: 1000, height: 1000 })).toEqual(rect(0, 0, 1000, 563));
    expect(applyRatio(rect(0, 600, 1000, 400), 16 / 9, { width: 1000, height: 1000 })).toEqual(rect(0, 437, 1000, 563));
  });

  it("takes the full height and narrows the width when the fitted height is too tall", () => {
    expect(applyRatio(rect(300, 0, 1000, 800), 9 / 16, image)).toEqual(rect(300, 0, 450, 800));
    expect(applyRatio(rect(900, 0, 1000, 800), 1, image)).toEqual(rect(200, 0, 800, 800));
  });

  it("resets to the whole image, then to the ratio", () => {
    expect(resetRectangle(image, undefined)).toEqual(rect(0, 0, 1000, 800));
    expect(resetRectangle(image, 4 / 3)).toEqual(rect(0, 0, 1000, 750));
  });
});

describe("typing", () => {
  it.each<[string, "x" | "y" | "w" | "h", string, number | undefined, CropRectangle]>([
    ["x", "x", "150", undefined, rect(150, 100, 400, 300)],
    ["junk as 0", "y", "abc", undefined, rect(100, 0, 400, 300)],
    ["empty width up to the minimum", "w", "", undefined, rect(100, 100, 10, 300)],
    ["a width past the edge", "w", "950", undefined, rect(50, 100, 950, 300)],
    ["a width with 1:1", "w", "200", 1, rect(100, 100, 200, 200)],
    ["a height with 1:1 keeps the width's ratio", "h", "50", 1, rect(100, 100, 400, 400)],
  ])("%s", (_, field, text, ratio, expected) => {
    expect(typeIntoField(rect(100, 100, 400, 300), field, text, ratio, image)).toEqual(expected);
  });
});

describe("dragging", () => {
  const start = rect(100, 100, 400, 300);

  it.each<[CropHandle, number, number, CropRectangle]>([
    ["move", 50, -20, rect(150, 80, 400, 300)],
    ["move", 900, 900, rect(600, 500, 400, 300)],
    ["e", 100, 40, rect(100, 100, 500, 300)],
    ["w", 50, 0, rect(150, 100, 350, 300)],
    // Past the image's edge the clamp moves the rectangle back in.
    ["n", 0, -150, rect(100, 0, 400, 450)],
    ["s", 0, 600, rect(100, 0, 400, 800)],
    ["se", 30, 40, rect(100, 100, 430, 340)],
    ["nw", -20, -30, rect(80, 70, 420, 330)],
    // Past the opposite edge: 10 pixels wide, the far edge where the drag started.
    ["e", -700, 0, rect(490, 100, 10, 300)],
    ["w", 700, 0, rect(490, 100, 10, 300)],
    ["n", 0, 500, rect(100, 390, 400, 10)],
    ["sw", -200, 0, rect(0, 100, 600, 300)],
  ])("%s by (%d, %d)", (handle, dx, dy, expected) => {
    expect(dragRectangle(handle, start, dx, dy, undefined, image)).toEqual(expected);
  });

  it.each<[CropHandle, number, number, CropRectangle]>([
    ["e", 100, 0, rect(100, 100, 500, 250)],
    ["s", 0, 100, rect(100, 100, 600, 300)],
    ["se", 200, 10, rect(100, 100, 600, 300)],
    ["se", 0, 100, rect(100, 100, 600, 300)],
    ["nw", -100, -10, rect(0, 90, 500, 250)],
  ])("%s by (%d, %d) at 2:1", (handle, dx, dy, expected) => {
    expect(dragRectangle(handle, rect(100, 100, 400, 200), dx, dy, 2, image)).toEqual(expected);
  });

  it("keeps the invariant for any drag", () => {
    const handles: CropHandle[] = ["move", "n", "s", "e", "w", "nw", "ne", "sw", "se"];
    for (const handle of handles) {
      for (const [dx, dy] of [
        [-3000, 2500],
        [2500, -3000],
        [7.5, -3.25],
        [-399, -299],
      ] as const) {
        for (const ratio of [undefined, 16 / 9, 9 / 16]) {
          const { x, y, w, h } = dragRectangle(handle, start, dx, dy, ratio, image);
          expect(w).toBeGreaterThanOrEqual(10);
          expect(h).toBeGreaterThanOrEqual(10);
          expect(x).toBeGreaterThanOrEqual(0);
          expect(y).toBeGreaterThanOrEqual(0);
          expect(x + w).toBeLessThanOrEqual(1000);
          expect(y + h).toBeLessThanOrEqual(800);
        }
      }
    }
  });
});

it("scales pointer moves by the shown width and rounds the region inside the image", () => {
  expect(displayScale(500, 1000)).toBe(0.5);
  expect(displayScale(0, 1000)).toBe(1);
  expect(sizeLabel(rect(0.4, 0, 562.5, 99.49))).toBe("563 × 99");
  expect(cropRegion(rect(0.5, 10.5, 999.5, 789.5), image)).toEqual(rect(1, 11, 999, 789));
});
