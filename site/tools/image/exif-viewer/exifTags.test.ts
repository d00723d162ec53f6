import { describe, expect, it } from "vitest";
import { EXIF_READ_OPTIONS, exifRows, exifValueText, strippedFileName, strippedImageType } from "./exifTags";

describe("tag values", () => {
  it.each<[string, unknown, string | undefined]>([
    ["Make", "PocketCam", "PocketCam"],
    ["ISO", 200, "200"],
    ["ExposureTime", 0.004, "0.004"],
    ["FNumber", 2.8, "2.8"],
    ["GPSLatitude", [48, 51, 30.24], "48, 51, 30.24"],
    ["ImageDescription", "", ""],
    ["ExifVersion", new Uint8Array([48, 50, 51, 50]), "0232"],
    ["ComponentsConfiguration", new Uint8Array([1, 2, 3, 0]), "1, 2, 3, 0"],
    ["GPSVersionID", new Uint8Array([2, 3, 0, 0]), "2, 3, 0, 0"],
    ["PrintIM", new Uint8Array(200), undefined],
    ["ThumbnailData", { data: [1, 2] }, undefined],
    ["DateTimeOriginal", new Date(0), undefined],
    ["Nested", [[1, 2], 3], undefined],
    ["Missing", null, undefined],
  ])("%s", (name, value, text) => {
    expect(exifValueText(name, value)).toBe(text);
  });
});

describe("the table", () => {
  it("keeps the reader's order, leaves out structured values and the derived degrees", () => {
    const rows = exifRows({
      Make: "PocketCam",
      Model: "PB-100",
      thumbnail: new Uint8Array(5000),
      ExposureTime: 0.004,
      GPSLatitude: [48, 51, 30.24],
      latitude: 48.8584,
      longitude: 2.2945,
    });
    expect(rows).toEqual([
      { name: "Make", value: "PocketCam" },
      { name: "Model", value: "PB-100" },
      { name: "ExposureTime", value: "0.004" },
      { name: "GPSLatitude", value: "48, 51, 30.24" },
    ]);
  });

  it("has no rows without tags", () => {
    expect(exifRows(undefined)).toEqual([]);
    expect(exifRows({})).toEqual([]);
    expect(exifRows({ latitude: 1, longitude: 2 })).toEqual([]);
  });
});

describe("the copy without metadata", () => {
  it("keeps the file name and type, TIFF becoming PNG", () => {
    expect(strippedFileName("photo.jpg")).toBe("stripped_photo.jpg");
    expect(strippedFileName("scan.tiff")).toBe("stripped_scan.tiff");
    expect(["image/jpeg", "image/tiff", "image/png", "image/webp", ""].map(strippedImageType)).toEqual([
      "image/jpeg",
      "image/png",
      "image/png",
      "image/webp",
      "image/png",
    ]);
  });
});

describe("reading a photo's tags", () => {
  it("lists IFD0, EXIF and GPS tags of a camera JPEG in that order, values as stored", async () => {
    const { readFileSync } = await import("node:fs");
    const exifr = await import("exifr");
    const bytes = readFileSync(new URL("../../../e2e/fixtures/exif-photo.jpg", import.meta.url));
    const rows = exifRows(await exifr.parse(bytes, EXIF_READ_OPTIONS));
    expect(rows.map(({ name }) => name)).toEqual([
      "Make",
      "Model",
      "Orientation",
      "XResolution",
      "YResolution",
      "ResolutionUnit",
      "YCbCrPositioning",
      "ExposureTime",
      "FNumber",
      "ISO",
      "ExifVersion",
      "DateTimeOriginal",
      "ComponentsConfiguration",
      "FlashpixVersion",
      "ColorSpace",
      "GPSVersionID",
      "GPSLatitudeRef",
      "GPSLatitude",
      "GPSLongitudeRef",
      "GPSLongitude",
    ]);
    expect(Object.fromEntries(rows.map(({ name, value }) => [name, value]))).toMatchObject({
      Make: "PocketCam",
      Model: "PB-100",
      ResolutionUnit: "2",
      DateTimeOriginal: "2024:05:06 07:08:09",
      ExposureTime: "0.004",
      ExifVersion: "0232",
      GPSLatitude: "48, 51, 30.24",
    });
  });
});
