import { describe, expect, it } from "vitest";
import {
  blendColors,
  colorDetailTexts,
  contrastTextColor,
  getColorFormats,
  hexToRgb,
  invertColor,
  luminance,
  normaliseHex,
  randomHex,
  rgbToHex,
  rgbToHsl,
  shiftHue,
  usableHex,
} from "./colour";

describe("reading and writing hex colours", () => {
  it.each([
    ["#F0A", [255, 0, 170]],
    ["f0a", [255, 0, 170]],
    ["#6c63ff", [108, 99, 255]],
    ["#6C63FFzz", [108, 99, 255]],
    ["#000", [0, 0, 0]],
  ])("hexToRgb(%s)", (hex, [red, green, blue]) => {
    expect(hexToRgb(hex)).toEqual({ red, green, blue });
  });

  it("gives not-a-number channels for pairs that are not hexadecimal", () => {
    const { red, green, blue } = hexToRgb("#6cg3");
    expect([red, green, blue].map(Number.isNaN)).toEqual([false, true, true]); // "6c", "g3" and ""
    expect(Number.isNaN(hexToRgb("#ggg").red)).toBe(true);
  });

  it.each([
    [[300, -5, 127.5], "#ff0080"],
    [[0.5, 1.5, 254.5], "#0102ff"],
    [[1.49, 15, 16], "#010f10"],
    [[108, 99, 255], "#6c63ff"],
  ])("rgbToHex(%j) is %s", ([red, green, blue], hex) => {
    expect(rgbToHex(red!, green!, blue!)).toBe(hex);
  });
});

describe("RGB to HSL", () => {
  it.each([
    [[255, 255, 0], 60, 1, 0.5],
    [[255, 0, 0], 0, 1, 0.5],
    [[0, 255, 0], 120, 1, 0.5],
    [[0, 0, 255], 240, 1, 0.5],
    [[255, 0, 170], 320, 1, 0.5],
    [[0, 255, 255], 180, 1, 0.5],
    [[128, 128, 128], 0, 0, 128 / 255],
    [[0, 0, 0], 0, 0, 0],
    [[255, 255, 255], 0, 0, 1],
  ])("rgbToHsl(%j)", ([red, green, blue], hue, saturation, lightness) => {
    const hsl = rgbToHsl(red!, green!, blue!);
    expect(hsl.hue).toBeCloseTo(hue, 10);
    expect(hsl.saturation).toBeCloseTo(saturation, 10);
    expect(hsl.lightness).toBeCloseTo(lightness, 10);
  });

  it("keeps the values unrounded", () => {
    const hsl = rgbToHsl(108, 99, 255);
    expect(hsl.hue).toBeCloseTo(243.4615, 4);
    expect(hsl.saturation).toBe(1);
    expect(hsl.lightness).toBeCloseTo(0.6941, 4);
  });
});

describe("hue shifts, inversion and blends", () => {
  it.each([
    [180, "#f6ff63"],
    [30, "#ba63ff"],
    [-30, "#63a8ff"],
    [150, "#ffba63"],
    [210, "#a8ff63"],
    [120, "#ff6c63"],
    [240, "#63ff6c"],
    [360, "#6c63ff"],
    [-360, "#6c63ff"],
    [720 + 180, "#f6ff63"],
    [0, "#6c63ff"],
  ])("shiftHue(#6c63ff, %d) is %s", (degrees, hex) => {
    expect(shiftHue("#6c63ff", degrees)).toBe(hex);
  });

  it("writes lower case from short or upper-case input", () => {
    expect(shiftHue("#F0A", 0)).toBe("#ff00aa");
  });

  it.each(["#000000", "#808080", "#ffffff", "#3c3c3c"])("leaves the grey %s unchanged by any shift", (grey) => {
    for (const degrees of [-200, 30, 90, 180, 359.5]) expect(shiftHue(grey, degrees)).toBe(grey);
  });

  it.each([
    ["#000000", "#ffffff"],
    ["#ffffff", "#000000"],
    ["#6c63ff", "#939c00"],
    ["#F0A", "#00ff55"],
  ])("invertColor(%s) is %s", (hex, inverse) => {
    expect(invertColor(hex)).toBe(inverse);
  });

  it.each([
    ["#000000", "#ffffff", 50, "#808080"],
    ["#000000", "#ffffff", 0, "#000000"],
    ["#000000", "#ffffff", 100, "#ffffff"],
    ["#6c63ff", "#f472b6", 100 / 9, "#7b65f7"],
    ["#6c63ff", "#f472b6", 150, "#ff7a92"],
  ])("blendColors(%s, %s, %d) is %s", (a, b, percent, blend) => {
    expect(blendColors(a, b, percent)).toBe(blend);
  });
});

describe("random colours", () => {
  it("draws floor(0xFFFFFF × u) as six digits with leading zeros", () => {
    expect(randomHex(() => 0)).toBe("#000000");
    expect(randomHex(() => 0.5)).toBe("#7fffff");
    expect(randomHex(() => 1 / 0xffffff)).toBe("#000001");
    expect(randomHex(() => 0.9999999999)).toBe("#fffffe");
    expect(randomHex()).toMatch(/^#[0-9a-f]{6}$/);
  });
});

describe("formats and contrast", () => {
  it("writes hex, rgb and hsl texts and the details grid's values", () => {
    expect(colorDetailTexts("#6c63ff")).toEqual({ hex: "#6C63FF", rgb: "108, 99, 255", hsl: "243°, 100%, 69%" });
    expect(colorDetailTexts("#808080")).toEqual({ hex: "#808080", rgb: "128, 128, 128", hsl: "0°, 0%, 50%" });
    expect(getColorFormats("#6c63ff")).toEqual({ hex: "#6C63FF", rgb: "rgb(108, 99, 255)", hsl: "hsl(243, 100%, 69%)" });
    expect(getColorFormats("#f0a")).toEqual({ hex: "#F0A", rgb: "rgb(255, 0, 170)", hsl: "hsl(320, 100%, 50%)" });
  });

  it.each([
    ["#ffff00", "#000000"],
    ["#0000ff", "#ffffff"],
    ["#ffffff", "#000000"],
    ["#000000", "#ffffff"],
    // 128 ÷ 255 is just above a half, 127 ÷ 255 just below
    ["#808080", "#000000"],
    ["#7f7f7f", "#ffffff"],
  ])("text on %s is %s", (hex, text) => {
    expect(contrastTextColor(hex)).toBe(text);
    expect(contrastTextColor(hexToRgb(hex))).toBe(text);
  });

  it("weighs the channels 0.299, 0.587 and 0.114", () => {
    expect(luminance({ red: 255, green: 0, blue: 0 })).toBeCloseTo(0.299, 10);
    expect(luminance({ red: 0, green: 255, blue: 0 })).toBeCloseTo(0.587, 10);
    expect(luminance({ red: 0, green: 0, blue: 255 })).toBeCloseTo(0.114, 10);
  });
});

describe("normalising typed colours", () => {
  it.each([
    ["6C63FF", "#6c63ff"],
    [" #6c63ff ", "#6c63ff"],
    ["#6C63FF", "#6c63ff"],
    ["#F00", "#ff0000"],
    ["abc", "#aabbcc"],
  ])("accepts %j as %s", (text, hex) => {
    expect(normaliseHex(text)).toBe(hex);
  });

  it.each(["", "#", "#6c63f", "#6c63ffaa", "#ggg", "#6c63", "##6c63ff", "#6c 63ff", "#6c63fg"])("rejects %j", (text) => {
    expect(normaliseHex(text)).toBeUndefined();
  });
});

describe("a picker's text as a colour", () => {
  it.each([
    ["#6C63FF", "#6C63FF"],
    ["#F0A", "#F0A"],
    ["#6c63ff", "#6c63ff"],
    ["6c63ff", "#6c63ff"],
    [" #6c63ff ", "#6c63ff"],
    ["f0a", "#ff00aa"],
  ])("takes %j as %s", (text, hex) => {
    expect(usableHex(text)).toBe(hex);
  });

  it.each(["", "#6c63f", "#6c63ffaa", "#ggg", "red", "#6c63ff;"])("refuses %j", (text) => {
    expect(usableHex(text)).toBeUndefined();
  });
});
