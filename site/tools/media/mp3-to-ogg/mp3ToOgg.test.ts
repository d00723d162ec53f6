import { describe, expect, it } from "vitest";
import { oggQualityOf, qualityLabel } from "./mp3ToOgg";

describe("MP3 to OGG quality", () => {
  it.each([
    ["5", 5, "Quality Level: 5 (Good)"],
    ["0", 0, "Quality Level: 0 (Low)"],
    ["2", 2, "Quality Level: 2 (Low)"],
    ["3", 3, "Quality Level: 3 (Medium)"],
    ["4.9", 4, "Quality Level: 4 (Medium)"],
    ["7", 7, "Quality Level: 7 (High)"],
    ["9", 9, "Quality Level: 9 (Best)"],
    ["15", 10, "Quality Level: 10 (Best)"],
    ["-3", 0, "Quality Level: 0 (Low)"],
    ["", 0, "Quality Level: 0 (Low)"],
    ["abc", 0, "Quality Level: 0 (Low)"],
  ])("%j reads %d", (text, quality, label) => {
    expect(oggQualityOf(text)).toBe(quality);
    expect(qualityLabel(oggQualityOf(text))).toBe(label);
  });
});
