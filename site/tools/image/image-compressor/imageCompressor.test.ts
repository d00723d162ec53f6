import { describe, expect, it } from "vitest";
import {
  compressedFileName,
  compressionFailureMessage,
  fileSizeText,
  qualityPercent,
  savedPercent,
} from "./imageCompressor";

describe("fileSizeText", () => {
  it.each<[number, string]>([
    [0, "0 Bytes"],
    [1, "1 Bytes"],
    [1023, "1023 Bytes"],
    [1024, "1 KB"],
    [1536, "1.5 KB"],
    [1100, "1.07 KB"],
    [1048575, "1024 KB"],
    [1048576, "1 MB"],
    [5.5 * 1024 * 1024, "5.5 MB"],
    [1024 ** 3, "1 GB"],
    [2.25 * 1024 ** 3, "2.25 GB"],
    [3 * 1024 ** 4, "3072 GB"],
  ])("%d bytes → %s", (bytes, text) => {
    expect(fileSizeText(bytes)).toBe(text);
  });
});

describe("savedPercent", () => {
  it.each<[number, number, number]>([
    [1000, 250, 75],
    [1000, 1000, 0],
    [3, 2, 33],
    [1000, 1200, -20],
    [1000, 0, 100],
    [0, 0, 0],
  ])("%d → %d bytes saves %d%%", (original, compressed, percent) => {
    expect(savedPercent(original, compressed)).toBe(percent);
  });
});

it("labels the slider's steps as whole percentages", () => {
  expect([0.1, 0.1 * 3, 0.7000000000000001, 0.8, 1].map(qualityPercent)).toEqual([10, 30, 70, 80, 100]);
});

it("names the download after the source", () => {
  expect(compressedFileName("holiday.photo.jpg")).toBe("compressed_holiday.photo.jpg");
});

it("says why a compression failed, or that the file is no image when the library only has an event", () => {
  expect(compressionFailureMessage(new Error("The file given is not an image"))).toBe(
    "❌ The image could not be compressed: The file given is not an image",
  );
  expect(compressionFailureMessage({ type: "error" })).toBe("❌ This file could not be read as an image.");
  expect(compressionFailureMessage(new Error(""))).toBe("❌ This file could not be read as an image.");
});
