import { describe, expect, it } from "vitest";
import { defaultEndText, durationLine, secondsOf, selectionLine, timeText, trimRangeProblem } from "./trimVideo";

describe("trim video", () => {
  it.each([
    [75.3, "1:15.3"],
    [5.2, "0:05.2"],
    [0, "0:00.0"],
    [59.96, "1:00.0"],
    [600.04, "10:00.0"],
    [0.25, "0:00.3"],
  ])("writes %d s as %s", (seconds, text) => {
    expect(timeText(seconds)).toBe(text);
  });

  it("offers the duration rounded to one decimal as the end, which is within bounds", () => {
    expect(defaultEndText(12.36)).toBe("12.4");
    expect(defaultEndText(10)).toBe("10");
    expect(durationLine(12.36)).toBe("Duration: 0:12.4 (12.4s)");
    expect(trimRangeProblem(0, 12.4, 12.36)).toBeUndefined();
  });

  it.each([
    [2.5, 7.5, 10, undefined],
    [5, 5, 10, "Start time must be less than end time."],
    [6, 5, 10, "Start time must be less than end time."],
    [-1, 5, 10, "Time range is out of bounds."],
    [0, 12.5, 12.36, "Time range is out of bounds."],
    [0, 99, undefined, undefined],
  ])("start %d, end %d of %s s: %s", (start, end, duration, problem) => {
    expect(trimRangeProblem(start, end, duration)).toBe(problem);
  });

  it("reads empty or invalid entries as 0 and never shows a negative length", () => {
    expect([secondsOf(""), secondsOf("abc"), secondsOf("2.5")]).toEqual([0, 0, 2.5]);
    expect(selectionLine(2.5, 7.5)).toBe("Selected duration: 0:05.0 (5.0s)");
    expect(selectionLine(8, 3)).toBe("Selected duration: 0:00.0 (0.0s)");
  });
});
