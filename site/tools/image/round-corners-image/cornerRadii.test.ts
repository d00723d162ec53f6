import { describe, expect, it } from "vitest";
import {
  backgroundFill,
  cornerOutline,
  initialSettings,
  isPresetHighlighted,
  largestRadius,
  previewRadii,
  radiusFromText,
  radiusPresets,
  setCornerRadius,
  setLinked,
  setLinkedRadius,
} from "./cornerRadii";

describe("largest radius and start values", () => {
  it.each<[number, number, number, number]>([
    [800, 600, 300, 40],
    [101, 300, 51, 40],
    [50, 60, 25, 25],
    [1, 1, 1, 1],
    [3, 9, 2, 2],
  ])("%d × %d: Rmax %d, radii start at %d", (width, height, largest, start) => {
    expect(largestRadius(width, height)).toBe(largest);
    expect(initialSettings(largest)).toEqual({
      linked: true,
      linkedRadius: start,
      radii: { tl: start, tr: start, bl: start, br: start },
    });
  });
});

describe("linked and unlinked changes", () => {
  const largest = 100;
  const linked = initialSettings(largest);

  it("sets every corner while linked, clamped to 0..Rmax", () => {
    expect(setLinkedRadius(linked, 70, largest).radii).toEqual({ tl: 70, tr: 70, bl: 70, br: 70 });
    expect(setLinkedRadius(linked, 500, largest).linkedRadius).toBe(100);
    expect(setLinkedRadius(linked, -4, largest).radii.br).toBe(0);
  });

  it("sets one corner while unlinked; a preset then sets only the linked radius; relinking copies it", () => {
    const unlinked = setLinked(linked, false);
    expect(unlinked.radii).toEqual(linked.radii);
    const oneCorner = setCornerRadius(unlinked, "br", 90, largest);
    expect(oneCorner.radii).toEqual({ tl: 40, tr: 40, bl: 40, br: 90 });
    const preset = setLinkedRadius(oneCorner, 20, largest);
    expect(preset.radii).toEqual(oneCorner.radii);
    expect(preset.linkedRadius).toBe(20);
    expect(setLinked(preset, true).radii).toEqual({ tl: 20, tr: 20, bl: 20, br: 20 });
  });

  it.each<[string, number]>([
    ["55", 55],
    ["12.5", 12.5],
    ["", 0],
    ["abc", 0],
    ["1e9", 100],
    ["-3", 0],
  ])("reads the field ‹%s› as %d", (text, radius) => {
    expect(radiusFromText(text, largest)).toBe(radius);
  });
});

describe("presets", () => {
  it("labels the presets, the largest radius as Circle", () => {
    expect(radiusPresets(300).map((preset) => preset.label)).toEqual(["0px", "10px", "20px", "40px", "80px", "120px", "Circle"]);
    expect(radiusPresets(40).map((preset) => preset.label)).toEqual(["0px", "10px", "20px", "Circle", "80px", "120px", "Circle"]);
  });

  it("highlights the linked radius while linked and 0px while unlinked", () => {
    const settings = setLinkedRadius(initialSettings(300), 300, 300);
    const highlighted = (value: typeof settings) =>
      radiusPresets(300)
        .filter((preset, index) => isPresetHighlighted(preset, index, value))
        .map((preset) => preset.label);
    expect(highlighted(settings)).toEqual(["Circle"]);
    expect(highlighted(setLinkedRadius(settings, 33, 300))).toEqual([]);
    expect(highlighted(setLinked(settings, false))).toEqual(["0px"]);
  });
});

it("scales the preview's radii for wide images only", () => {
  expect(previewRadii({ tl: 40, tr: 33, bl: 0, br: 300 }, 1000)).toEqual({ tl: 20, tr: 17, bl: 0, br: 150 });
  expect(previewRadii({ tl: 40, tr: 33, bl: 0, br: 300 }, 400)).toEqual({ tl: 40, tr: 33, bl: 0, br: 300 });
});

it("outlines with quadratic curves whose controls are the image's corners", () => {
  expect(cornerOutline(200, 100, { tl: 10, tr: 20, bl: 30, br: 40 })).toEqual([
    { kind: "move", to: [10, 0] },
    { kind: "line", to: [180, 0] },
    { kind: "curve", control: [200, 0], to: [200, 20] },
    { kind: "line", to: [200, 60] },
    { kind: "curve", control: [200, 100], to: [160, 100] },
    { kind: "line", to: [30, 100] },
    { kind: "curve", control: [0, 100], to: [0, 70] },
    { kind: "line", to: [0, 10] },
    { kind: "curve", control: [0, 0], to: [10, 0] },
  ]);
});

it.each<["transparent" | "color", boolean, string | undefined]>([
  ["transparent", false, undefined],
  ["transparent", true, "#ffffff"],
  ["color", false, "#123456"],
  ["color", true, "#123456"],
])("background %s, JPEG %s: %s", (mode, forJpeg, fill) => {
  expect(backgroundFill(mode, "#123456", forJpeg)).toBe(fill);
});
