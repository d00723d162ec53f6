import { describe, expect, it } from "vitest";
import { FfmpegRunError } from "../ffmpegEngine";
import { failureText, fileSizeText, outputBaseName } from "./transcodeTexts";

describe("transcoding texts", () => {
  it.each([
    ["holiday.mov", "video", "holiday"],
    ["my.clip.final.mp4", "video", "my.clip.final"],
    ["noextension", "video", "noextension"],
    ["", "video", "video"],
    [".mp3", "audio", "audio"],
  ] as const)("%j gives the base %j", (name, fallback, base) => {
    expect(outputBaseName(name, fallback)).toBe(base);
  });

  it.each([
    [0, "0.0 KB"],
    [1536, "1.5 KB"],
    [1024 * 1024 - 1, "1024.0 KB"],
    [1024 * 1024, "1.0 MB"],
    [5.25 * 1024 * 1024, "5.3 MB"],
  ])("%d bytes read %s", (bytes, text) => {
    expect(fileSizeText(bytes)).toBe(text);
  });

  it("shows a failure's own message, else the page's text", () => {
    expect(failureText(new FfmpegRunError("FFmpeg could not process this file: bad data"), "Failed.")).toBe(
      "FFmpeg could not process this file: bad data",
    );
    expect(failureText(new Error(""), "Failed.")).toBe("Failed.");
    expect(failureText({ type: "error" }, "Failed.")).toBe("Failed.");
  });
});
