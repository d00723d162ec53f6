import { describe, expect, it } from "vitest";
import { hoursBetween, shiftTime } from "./hoursCalculator";
import type { ShiftOperation } from "../shiftOperation";

const shift = (startText: string, operation: ShiftOperation, hoursText: string, minutesText = "") =>
  shiftTime({ startText, operation, hoursText, minutesText })?.shift;

describe("a time of day moved by hours and minutes", () => {
  it.each<[string, ShiftOperation, string, string, string, string | undefined, string]>([
    ["23:30", "add", "1", "0", "00:30 (12:30 AM)", "⏭ Crosses midnight — 1 day later", "11:30 PM + 1h 0m = 12:30 AM"],
    ["00:30", "subtract", "1", "", "23:30 (11:30 PM)", "⏮ Goes back — 1 day earlier", "12:30 AM − 1h 0m = 11:30 PM"],
    ["12:00", "add", "48", "", "12:00 (12:00 PM)", "⏭ Crosses midnight — 2 days later", "12:00 PM + 48h 0m = 12:00 PM"],
    ["12:00", "add", "13", "0", "01:00 (1:00 AM)", "⏭ Crosses midnight — 1 day later", "12:00 PM + 13h 0m = 1:00 AM"],
    ["09:05", "add", "", "", "09:05 (9:05 AM)", undefined, "9:05 AM + 0h 0m = 9:05 AM"],
    ["09:05", "subtract", "9", "5", "00:00 (12:00 AM)", undefined, "9:05 AM − 9h 5m = 12:00 AM"],
    ["09:05", "subtract", "9", "6", "23:59 (11:59 PM)", "⏮ Goes back — 1 day earlier", "9:05 AM − 9h 6m = 11:59 PM"],
    ["00:00", "subtract", "48", "1", "23:59 (11:59 PM)", "⏮ Goes back — 3 days earlier", "12:00 AM − 48h 1m = 11:59 PM"],
    // Any integer counts, beyond the fields' guides too; the texts are written as typed.
    ["10:00", "add", "0", "90", "11:30 (11:30 AM)", undefined, "10:00 AM + 0h 90m = 11:30 AM"],
    ["10:00", "add", "-11", "", "23:00 (11:00 PM)", "⏮ Goes back — 1 day earlier", "10:00 AM + -11h 0m = 11:00 PM"],
    ["10:00", "add", "2.9", "abc", "12:00 (12:00 PM)", undefined, "10:00 AM + 2.9h abcm = 12:00 PM"],
    ["12:00", "add", "1000000000000", "", "04:00 (4:00 AM)", "⏭ Crosses midnight — 41666666667 days later", "12:00 PM + 1000000000000h 0m = 4:00 AM"],
  ])("%s %s %sh %sm gives %s", (start, operation, hours, minutes, resultingTime, dayChange, formula) => {
    expect(shift(start, operation, hours, minutes)).toEqual({ resultingTime, dayChange, formula });
  });

  it("does nothing without a start time and shows nothing for amounts too large to count exactly", () => {
    expect(shiftTime({ startText: "", operation: "add", hoursText: "1", minutesText: "" })).toBeUndefined();
    expect(shiftTime({ startText: "25:00", operation: "add", hoursText: "1", minutesText: "" })).toBeUndefined();
    expect(shiftTime({ startText: "12:00", operation: "add", hoursText: "9".repeat(400), minutesText: "" })).toEqual({
      shift: undefined,
    });
    expect(shiftTime({ startText: "12:00", operation: "subtract", hoursText: "1e308", minutesText: "9".repeat(20) })).toEqual({
      shift: undefined,
    });
  });
});

describe("hours between two times", () => {
  it.each<[string, string, boolean, string, string, string, string]>([
    ["09:00", "17:00", false, "8 hours and 0 minutes", "480", "8.00", "9:00 AM → 5:00 PM = 8h 0m"],
    ["09:00", "17:00", true, "32 hours and 0 minutes", "1,920", "32.00", "9:00 AM → 5:00 PM (next day) = 32h 0m"],
    ["22:00", "06:00", false, "8 hours and 0 minutes", "480", "8.00", "10:00 PM → 6:00 AM = 8h 0m"],
    // The box moves an end before the start no further: the next day is already taken.
    ["22:00", "06:00", true, "8 hours and 0 minutes", "480", "8.00", "10:00 PM → 6:00 AM (next day) = 8h 0m"],
    ["12:00", "12:00", false, "0 hours and 0 minutes", "0", "0.00", "12:00 PM → 12:00 PM = 0h 0m"],
    ["00:00", "01:01", false, "1 hour and 1 minute", "61", "1.02", "12:00 AM → 1:01 AM = 1h 1m"],
    ["00:00", "00:05", false, "0 hours and 5 minutes", "5", "0.08", "12:00 AM → 12:05 AM = 0h 5m"],
    ["23:59", "23:58", false, "23 hours and 59 minutes", "1,439", "23.98", "11:59 PM → 11:58 PM = 23h 59m"],
  ])("%s to %s (next day: %s) is %s", (startText, endText, endOnNextDay, span, totalMinutes, decimalHours, formula) => {
    expect(hoursBetween({ startText, endText, endOnNextDay })).toEqual({ span, totalMinutes, decimalHours, formula });
  });

  it.each([
    ["", "17:00"],
    ["09:00", ""],
    ["9:00", "17:00"],
  ])("does nothing for ‹%s› to ‹%s›", (startText, endText) => {
    expect(hoursBetween({ startText, endText, endOnNextDay: false })).toBeUndefined();
  });
});
