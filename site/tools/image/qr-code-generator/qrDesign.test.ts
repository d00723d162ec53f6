import { expect, it } from "vitest";
import { LOGO_PRESETS } from "./qrDesign";

it("offers the presets in order, each a 24 × 24 SVG in its brand colour", () => {
  expect(LOGO_PRESETS.map((preset) => preset.name)).toEqual([
    "None",
    "Facebook",
    "X/Twitter",
    "Instagram",
    "YouTube",
    "WhatsApp",
  ]);
  expect(LOGO_PRESETS[0]!.url).toBeUndefined();
  const colours = ["#1877F2", "#000000", "#E1306C", "#FF0000", "#25D366"];
  LOGO_PRESETS.slice(1).forEach((preset, index) => {
    const prefix = "data:image/svg+xml;charset=utf-8,";
    expect(preset.url?.startsWith(prefix)).toBe(true);
    const svg = decodeURIComponent(preset.url!.slice(prefix.length));
    expect(svg).toMatch(
      /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" width="24" height="24" viewBox="0 0 24 24">.*<\/svg>$/,
    );
    expect(svg).toMatch(new RegExp(`(fill|stroke)="${colours[index]}"`));
  });
});
