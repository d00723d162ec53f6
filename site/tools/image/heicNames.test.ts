import { describe, expect, it } from "vitest";
import { heicBaseName, heicResultNames, nameAndSize, selectedFileLine } from "./heicNames";

describe("HEIC result names", () => {
  it.each([
    ["IMG_1.HEIC", "IMG_1"],
    ["photo.heif", "photo"],
    ["Photo.HeIf", "Photo"],
    ["holiday.heic.heic", "holiday.heic"],
    ["notes.heic.txt", "notes.heic.txt"],
    ["plain", "plain"],
    [".heic", ""],
  ])("%s has the base %s", (name, base) => {
    expect(heicBaseName(name)).toBe(base);
  });

  it("names one picture after its source and several with a number from 1", () => {
    expect(heicResultNames("IMG_1.HEIC", 1, "jpg")).toEqual(["IMG_1.jpg"]);
    expect(heicResultNames("IMG_1.HEIC", 1, "png")).toEqual(["IMG_1.png"]);
    expect(heicResultNames("burst.heif", 3, "jpg")).toEqual(["burst_1.jpg", "burst_2.jpg", "burst_3.jpg"]);
  });
});

describe("size lines", () => {
  it.each([
    ["IMG_1.HEIC", 0, "IMG_1.HEIC (0.0 KB)"],
    ["a.heic", 1536, "a.heic (1.5 KB)"],
    ["a.heic", 1000, "a.heic (1.0 KB)"],
    ["big.heic", 7_173_702, "big.heic (7005.6 KB)"],
  ])("%s of %i bytes reads %s", (name, bytes, line) => {
    expect(nameAndSize(name, bytes)).toBe(line);
  });

  it("says which file is picked", () => {
    expect(selectedFileLine({ name: "IMG_1.HEIC", size: 2_411_724 })).toBe("Selected: IMG_1.HEIC (2355.2 KB)");
  });
});
