import { describe, expect, it } from "vitest";
import { recordingExtension, recordingMimeType, visualiserBackground, visualiserBars } from "./audioRecorder";

describe("the recorded format", () => {
  it.each([
    ["audio/ogg", ["audio/webm", "audio/ogg"], "audio/ogg", "ogg"],
    ["audio/ogg", ["audio/webm"], "audio/webm", "webm"],
    ["audio/webm", ["audio/webm"], "audio/webm", "webm"],
  ] as const)("%s chosen, %j recordable → %s (.%s)", (chosen, recordable, used, extension) => {
    const mimeType = recordingMimeType(chosen, (type) => (recordable as readonly string[]).includes(type));
    expect(mimeType).toBe(used);
    expect(recordingExtension(mimeType)).toBe(extension);
  });
});

describe("visualiserBars", () => {
  it("draws 128 bins on 600 pixels: bars 11.71875 wide, only the 52 that start on the canvas", () => {
    const magnitudes = new Uint8Array(128).fill(255);
    const bars = visualiserBars(magnitudes, 600, 120);
    expect(bars).toHaveLength(52);
    expect(bars[0]).toEqual({ x: 0, y: 120 - 102, width: 10.71875, height: 102, colour: "hsl(200, 80%, 70%)" });
    expect(bars[51]!.x).toBeCloseTo(51 * 11.71875);
    expect(bars.at(-1)!.x).toBeLessThan(600);
  });

  it.each([
    [0, 0, { y: 120, height: 0, colour: "hsl(200, 80%, 50%)" }],
    [40, 51, { y: 120 - 20.4, height: 20.4, colour: "hsl(262.5, 80%, 54%)" }],
    [10, 255, { y: 18, height: 102, colour: "hsl(215.625, 80%, 70%)" }],
  ])("bin %i at magnitude %i", (bin, magnitude, expected) => {
    const magnitudes = new Uint8Array(128);
    magnitudes[bin] = magnitude;
    const bar = visualiserBars(magnitudes, 600, 120)[bin]!;
    expect(bar.height).toBeCloseTo(expected.height);
    expect(bar.y).toBeCloseTo(expected.y);
    expect(bar.colour).toBe(expected.colour);
  });

  it("fills with the theme's colour, else a dark blue", () => {
    expect(visualiserBackground(" #eef0f8 ")).toBe("#eef0f8");
    expect(visualiserBackground("")).toBe("#1a1a2e");
  });
});
