import { expect, it } from "vitest";
import { loadedSizeTitle, mergeLayout, type MergeDirection, type MergeLayout } from "./mergeLayout";

it.each<[MergeDirection, [number, number], [number, number], MergeLayout]>([
  ["horizontal", [100, 50], [100, 80], { width: 200, height: 80, secondX: 100, secondY: 0 }],
  ["horizontal", [30, 90], [70, 10], { width: 100, height: 90, secondX: 30, secondY: 0 }],
  ["vertical", [100, 50], [100, 80], { width: 100, height: 130, secondX: 0, secondY: 50 }],
  ["vertical", [40, 5], [10, 7], { width: 40, height: 12, secondX: 0, secondY: 5 }],
  ["vertical", [1, 1], [1, 1], { width: 1, height: 2, secondX: 0, secondY: 1 }],
])("%s %o and %o", (direction, [w1, h1], [w2, h2], layout) => {
  expect(mergeLayout({ width: w1, height: h1 }, { width: w2, height: h2 }, direction)).toEqual(layout);
});

it("writes the loaded size without spaces", () => {
  expect(loadedSizeTitle({ width: 640, height: 480 })).toBe("640×480");
});
