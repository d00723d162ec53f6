import { describe, expect, it } from "vitest";
import { cropCommand } from "../transcoding/transcodeCommands";
import { cropRegionProblem, outputLine, presetRegion, regionOf } from "./cropVideo";

describe("crop video", () => {
  it.each([
    ["1:1", 1920, 1080, { x: 420, y: 0, width: 1080, height: 1080 }],
    ["9:16", 1920, 1080, { x: 656, y: 0, width: 608, height: 1080 }],
    ["16:9", 1920, 1080, { x: 0, y: 0, width: 1920, height: 1080 }],
    ["4:3", 1920, 1080, { x: 240, y: 0, width: 1440, height: 1080 }],
    ["16:9", 640, 480, { x: 0, y: 60, width: 640, height: 360 }],
    ["1:1", 101, 51, { x: 26, y: 1, width: 50, height: 50 }],
    ["Free", 101, 51, { x: 0, y: 0, width: 101, height: 51 }],
  ] as const)("%s in %d × %d", (preset, width, height, region) => {
    expect(presetRegion(preset, width, height)).toEqual(region);
  });

  it("reads the fields as integers with their least values", () => {
    expect(regionOf({ x: "-5", y: "", width: "", height: "abc" })).toEqual({ x: 0, y: 0, width: 2, height: 2 });
    expect(regionOf({ x: "12.7", y: "3", width: "641", height: "1" })).toEqual({ x: 12, y: 3, width: 641, height: 2 });
  });

  it("writes the even size in the line and in the filter", () => {
    const region = regionOf({ x: "0", y: "0", width: "641", height: "361" });
    expect(outputLine(region)).toBe("Output: 640 × 360 px");
    expect(cropCommand(region).args).toContain("crop=640:360:0:0");
  });

  it.each([
    [{ x: 0, y: 0, width: 160, height: 120 }, undefined],
    [{ x: 1, y: 0, width: 160, height: 120 }, "Crop region exceeds video dimensions."],
    [{ x: 0, y: 20, width: 160, height: 101 }, "Crop region exceeds video dimensions."],
    [{ x: 80, y: 60, width: 80, height: 60 }, undefined],
  ])("checks %j against 160 × 120", (region, problem) => {
    expect(cropRegionProblem(region, 160, 120)).toBe(problem);
  });
});
