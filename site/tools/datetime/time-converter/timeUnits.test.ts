import { describe, expect, it } from "vitest";
import { convertTimeUnits, timeUnitNumberText, type TimeUnit } from "./timeUnits";

describe("time unit conversion", () => {
  it("converts 1 hour into minutes and lists the other units", () => {
    expect(convertTimeUnits("1", "hours", "minutes")).toEqual({
      resultLine: "1 Hours = 60 Minutes",
      rows: [
        { label: "Seconds", valueText: "3,600" },
        { label: "Minutes", valueText: "60" },
        { label: "Days", valueText: "0.0416666666667" },
        { label: "Weeks", valueText: "0.00595238095238" },
      ],
    });
  });

  it.each<[string, TimeUnit, TimeUnit, string]>([
    ["1", "seconds", "weeks", "1 Seconds = 0.00000165343915344 Weeks"],
    ["0.1", "seconds", "weeks", "0.1 Seconds = 1.65343915344e-7 Weeks"],
    ["1", "days", "minutes", "1 Days = 1,440 Minutes"],
    ["2.5", "weeks", "seconds", "2.5 Weeks = 1,512,000 Seconds"],
    ["0.7", "hours", "minutes", "0.7 Hours = 42 Minutes"],
    ["-3", "minutes", "seconds", "-3 Minutes = -180 Seconds"],
    ["-0", "hours", "days", "-0 Hours = 0 Days"],
    ["1e5", "hours", "hours", "1e5 Hours = 100,000 Hours"],
    ["90", "minutes", "hours", "90 Minutes = 1.5 Hours"],
    // Too large for a number once multiplied.
    ["1e308", "weeks", "seconds", "1e308 Weeks = — Seconds"],
  ])("%s %s to %s", (value, from, to, resultLine) => {
    expect(convertTimeUnits(value, from, to)?.resultLine).toBe(resultLine);
  });

  it("leaves out the From unit and keeps list order", () => {
    expect(convertTimeUnits("1", "weeks", "seconds")?.rows.map((row) => row.label)).toEqual([
      "Seconds",
      "Minutes",
      "Hours",
      "Days",
    ]);
  });

  it.each(["", "abc", "1,5", "Infinity", "NaN", "1e400"])("hides the results for ‹%s›", (value) => {
    expect(convertTimeUnits(value, "hours", "minutes")).toBeUndefined();
  });

  it.each<[number, string]>([
    [1440, "1,440"],
    [1e21, "1,000,000,000,000,000,000,000"],
    [1 / 3, "0.333333333333"],
    [123456.7890123456, "123456.789012"],
    [1e-7, "1e-7"],
    [0.000001, "0.000001"],
    [-1 / 604800, "-0.00000165343915344"],
    [Number.NEGATIVE_INFINITY, "—"],
  ])("number text of %d", (value, text) => {
    expect(timeUnitNumberText(value)).toBe(text);
  });
});
