import { describe, expect, it } from "vitest";
import {
  DEFAULT_SETTING_TEXTS,
  encodingProgress,
  extractionProgress,
  frameTimes,
  gifHeight,
  gifSettings,
  plannedFrameCount,
  progressStage,
  videoDurationText,
} from "./videoToGif";

describe("gifSettings", () => {
  it.each([
    [DEFAULT_SETTING_TEXTS, { start: 0, duration: 3, fps: 10, width: 480 }],
    [
      { start: "-2", duration: "0.2", fps: "0", width: "50" },
      { start: 0, duration: 0.5, fps: 10, width: 100 },
    ],
    [
      { start: "1.5", duration: "45", fps: "60", width: "4000" },
      { start: 1.5, duration: 30, fps: 30, width: 1920 },
    ],
    [
      { start: "", duration: "", fps: "", width: "" },
      { start: 0, duration: 3, fps: 10, width: 480 },
    ],
    [
      { start: "x", duration: "0", fps: "12.9", width: "320.7" },
      { start: 0, duration: 3, fps: 12, width: 320 },
    ],
    [
      { start: "2", duration: "-4", fps: "-3", width: "-200" },
      { start: 2, duration: 0.5, fps: 1, width: 100 },
    ],
  ])("%j → %j", (texts, settings) => expect(gifSettings(texts)).toEqual(settings));
});

describe("frameTimes", () => {
  it("stops after the frame at 2.0 s of a 2-second video from 1 s for 3 s at 10 FPS: 11 frames", () => {
    const settings = { start: 1, duration: 3, fps: 10, width: 160 };
    const times = frameTimes(settings, 2);
    expect(times).toHaveLength(11);
    expect(times[0]).toBe(1);
    expect(times.at(-1)).toBe(2);
    expect(plannedFrameCount(settings)).toBe(30);
  });

  it.each([
    [{ start: 0, duration: 3, fps: 10, width: 480 }, 10, 30, 2.9],
    [{ start: 0, duration: 2.3, fps: 10, width: 480 }, 10, 23, 2.2],
    [{ start: 0, duration: 0.5, fps: 1, width: 480 }, 10, 0, undefined],
    [{ start: 5, duration: 1, fps: 4, width: 480 }, 4, 0, undefined],
  ])("%j in a %i s video: %i frames, the last at %s", (settings, videoDuration, count, last) => {
    const times = frameTimes(settings, videoDuration);
    expect(times).toHaveLength(count);
    if (last !== undefined) expect(times.at(-1)).toBeCloseTo(last);
  });
});

describe("sizes and progress", () => {
  it.each([
    [1920, 1080, 480, 270],
    [160, 120, 160, 120],
    [101, 51, 100, 50],
    [4000, 1, 100, 1],
  ])("%i × %i at width %i is %i high", (videoWidth, videoHeight, width, height) =>
    expect(gifHeight(videoWidth, videoHeight, width)).toBe(height),
  );

  it("runs from 0 to 80 while grabbing and 80 to 100 while encoding, naming the stage", () => {
    expect([0, 15, 29].map((index) => extractionProgress(index, 30))).toEqual([0, 40, 77]);
    expect([0, 0.5, 1].map(encodingProgress)).toEqual([80, 90, 100]);
    expect([0, 79, 80, 100].map(progressStage)).toEqual([
      "Extracting frames...",
      "Extracting frames...",
      "Encoding GIF...",
      "Encoding GIF...",
    ]);
    expect(videoDurationText(2.97)).toBe("Video duration: 2s");
  });
});
