import { describe, expect, it } from "vitest";
import {
  boxFit,
  entryName,
  failureLine,
  kilobytesText,
  outputType,
  readBox,
  resizeButtonLabel,
  selectedCountLine,
} from "./bulkImageResize";

const box = { width: 800, height: 600 };

describe("fitting an image into the box", () => {
  it.each<[number, number, number, number]>([
    [1600, 1200, 800, 600],
    [1000, 1000, 600, 600],
    [4000, 1000, 800, 200],
    [100, 50, 800, 400], // smaller images grow to touch the box
    [3, 3, 600, 600],
    [1, 1, 600, 600],
    [1000, 3, 800, 2], // 2.4
    [1024, 769, 798, 600], // 798.75: fractions dropped
    [1, 20000, 1, 600], // 0.03 would be no pixel at all
    [20000, 20000, 600, 600],
  ])("%i × %i keeping its ratio becomes %i × %i", (width, height, expectedWidth, expectedHeight) => {
    expect(boxFit({ width, height }, box, true)).toEqual({ width: expectedWidth, height: expectedHeight });
  });

  it("takes the box exactly without the ratio", () => {
    expect(boxFit({ width: 1, height: 20000 }, box, false)).toEqual(box);
  });
});

it.each<[string, string, { width: number; height: number } | undefined]>([
  ["800", "600", box],
  ["1", "1", { width: 1, height: 1 }],
  ["640.7", "480px", { width: 640, height: 480 }],
  ["", "600", undefined],
  ["800", "0", undefined],
  ["-800", "600", undefined],
  ["abc", "600", undefined],
])("the box from %j and %j is %j", (width, height, expected) => {
  expect(readBox(width, height)).toEqual(expected);
});

it.each<[string, string]>([
  ["image/jpeg", "image/jpeg"],
  ["image/JPG", "image/jpeg"],
  ["image/webp", "image/webp"],
  ["image/png", "image/png"],
  ["image/gif", "image/png"],
  ["image/bmp", "image/png"],
  ["image/svg+xml", "image/png"],
  ["", "image/png"],
])("a %j source is written as %s", (source, expected) => {
  expect(outputType(source)).toBe(expected);
});

it("names entries after their sources", () => {
  expect(entryName("holiday photo.JPG")).toBe("resized_holiday photo.JPG");
});

it("writes the counts, sizes and failure", () => {
  expect([selectedCountLine(0), selectedCountLine(1), resizeButtonLabel(12)]).toEqual([
    "0 images selected.",
    "1 images selected.",
    "Resize 12 Images (ZIP)",
  ]);
  expect([kilobytesText(0), kilobytesText(1023), kilobytesText(1075), kilobytesText(52_428_800)]).toEqual([
    "0.0 KB",
    "1.0 KB",
    "1.0 KB",
    "51200.0 KB",
  ]);
  expect(failureLine("x.png", "The file could not be read as an image.")).toBe(
    '❌ Could not resize "x.png": The file could not be read as an image. No archive was made.',
  );
  expect(failureLine("y.jpg", "out of memory")).toBe('❌ Could not resize "y.jpg": out of memory. No archive was made.');
});
