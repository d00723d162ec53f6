import { describe, expect, it } from "vitest";
import { canvasPoint, pickerCanvasSize } from "./pickPosition";

describe("picker canvas size", () => {
  it.each<[number, number, number, number]>([
    [400, 300, 400, 300],
    [700, 50, 700, 50],
    [1400, 1000, 700, 500],
    [2100, 1001, 700, 333],
    [5000, 3, 700, 1],
  ])("%d × %d is drawn at %d × %d", (width, height, shownWidth, shownHeight) => {
    expect(pickerCanvasSize(width, height)).toEqual({ width: shownWidth, height: shownHeight });
  });
});

describe("click position", () => {
  const box = { left: 100, top: 50, width: 350, height: 250 };
  const canvas = { width: 700, height: 500 };

  it.each<[number, number, number, number]>([
    [100, 50, 0, 0],
    [275, 175, 350, 250],
    [100.2, 50.3, 0, 1],
    [449.75, 299.75, 700, 500],
  ])("(%d, %d) on screen reads canvas pixel (%d, %d)", (x, y, canvasX, canvasY) => {
    expect(canvasPoint({ x, y }, box, canvas)).toEqual({ x: canvasX, y: canvasY });
  });

  it("lands one pixel outside the canvas at the right and bottom edges", () => {
    // The page reads transparent black there, shown as #000000.
    expect(canvasPoint({ x: 450, y: 300 }, box, canvas)).toEqual({ x: 700, y: 500 });
    expect(canvasPoint({ x: 450, y: 51 }, { ...box, width: 350 }, { width: 350, height: 250 })).toEqual({ x: 350, y: 1 });
  });
});
