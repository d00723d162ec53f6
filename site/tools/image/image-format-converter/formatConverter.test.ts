import { expect, it } from "vitest";
import type { ImageType } from "../encoding";
import { convertedFileName, downloadLabel } from "./formatConverter";

it.each<[string, ImageType, string]>([
  ["holiday.photo.png", "image/webp", "holiday_converted.webp"],
  ["holiday.photo.png", "image/jpeg", "holiday_converted.jpeg"],
  ["scan.JPG", "image/png", "scan_converted.png"],
  ["no-extension", "image/webp", "no-extension_converted.webp"],
  [".hidden.png", "image/png", "_converted.png"],
])("%s as %s is saved as %s", (source, type, saved) => {
  expect(convertedFileName(source, type)).toBe(saved);
});

it("names the download button after the type in capitals", () => {
  expect((["image/webp", "image/jpeg", "image/png"] as const).map(downloadLabel)).toEqual([
    "Download .WEBP",
    "Download .JPEG",
    "Download .PNG",
  ]);
});
