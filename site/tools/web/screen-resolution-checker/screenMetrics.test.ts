import { describe, expect, it } from "vitest";
import { aspectRatio, deviceType, orientationName, screenTiles } from "./screenMetrics";

describe("screen formulas", () => {
  it.each([
    [1920, 1080, "16:9"],
    [1366, 768, "683:384"],
    [2560, 1600, "8:5"],
    [1080, 1920, "9:16"],
    [1000, 1000, "1:1"],
    [0, 0, "0:0"],
  ])("aspect ratio of %d × %d is %s", (width, height, ratio) => {
    expect(aspectRatio(width, height)).toBe(ratio);
  });

  it.each([
    [320, "Mobile"],
    [767, "Mobile"],
    [768, "Tablet"],
    [800, "Tablet"],
    [1023, "Tablet"],
    [1024, "Desktop"],
  ])("a window %d wide is %s", (width, type) => {
    expect(deviceType(width)).toBe(type);
  });

  it.each([
    [{ orientationType: "landscape-primary", innerWidth: 10, innerHeight: 20 }, "Landscape Primary"],
    [{ orientationType: "portrait-secondary", innerWidth: 20, innerHeight: 10 }, "Portrait Secondary"],
    [{ innerWidth: 800, innerHeight: 600 }, "Landscape"],
    [{ innerWidth: 600, innerHeight: 600 }, "Portrait"],
    [{ orientationType: "", innerWidth: 600, innerHeight: 900 }, "Portrait"],
  ])("orientation of %j is %s", (reading, name) => {
    expect(orientationName(reading)).toBe(name);
  });

  it("fills the eight tiles in order", () => {
    const tiles = screenTiles({ screenWidth: 1280, screenHeight: 720, innerWidth: 1024, innerHeight: 600, devicePixelRatio: 1.5, colorDepth: 24 });
    expect(tiles.map((tile) => `${tile.icon} ${tile.name}: ${tile.value}`)).toEqual([
      "🖥️ Screen Resolution: 1280 × 720",
      "📐 Viewport Size: 1024 × 600",
      "🔍 Device Pixel Ratio: 1.50x",
      "🎨 Color Depth: 24-bit",
      "🔄 Orientation: Landscape",
      "📱 Device Type: Desktop",
      "✨ Effective Resolution: 1920 × 1080",
      "📏 Aspect Ratio: 16:9",
    ]);
  });

  it("rounds the effective resolution and takes a missing ratio as 1", () => {
    const value = (devicePixelRatio: number | undefined) =>
      screenTiles({ screenWidth: 1366, screenHeight: 768, innerWidth: 1, innerHeight: 1, devicePixelRatio, colorDepth: 30 });
    expect(value(1.25).filter((tile) => /Effective|Pixel/.test(tile.name)).map((tile) => tile.value)).toEqual(["1.25x", "1708 × 960"]);
    expect(value(undefined).filter((tile) => /Effective|Pixel/.test(tile.name)).map((tile) => tile.value)).toEqual(["1.00x", "1366 × 768"]);
  });
});
