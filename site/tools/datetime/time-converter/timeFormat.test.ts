import { describe, expect, it } from "vitest";
import { INVALID_TIME_MESSAGE, timeFormatOutcome } from "./timeFormat";

describe("time format conversion", () => {
  it.each<[string, string, string]>([
    ["14:30", "14:30", "2:30 PM"],
    ["0:05", "00:05", "12:05 AM"],
    ["00:00", "00:00", "12:00 AM"],
    ["12:00", "12:00", "12:00 PM"],
    ["23:59", "23:59", "11:59 PM"],
    ["9:07", "09:07", "9:07 AM"],
    ["2:30pm", "14:30", "2:30 PM"],
    ["02:30 PM", "14:30", "2:30 PM"],
    ["12:15 AM", "00:15", "12:15 AM"],
    ["12:15 pm", "12:15", "12:15 PM"],
    ["11:59 Am", "11:59", "11:59 AM"],
    ["1:00\tPM", "13:00", "1:00 PM"],
  ])("%s", (text, twentyFourHour, twelveHour) => {
    expect(timeFormatOutcome(text)).toEqual({ twentyFourHour, twelveHour });
  });

  it.each(["25:00", "24:00", "13:00 PM", "0:30 AM", "12:60", "1:5", "123:00", "14:30:00", " 14:30", "2:30 P.M.", "noon", " "])(
    "‹%s› is invalid",
    (text) => {
      expect(timeFormatOutcome(text)).toEqual({ error: INVALID_TIME_MESSAGE });
    },
  );

  it("shows nothing for an empty text", () => {
    expect(timeFormatOutcome("")).toBeUndefined();
    expect(INVALID_TIME_MESSAGE).toBe("Invalid time format. Use HH:MM (24h) or H:MM AM/PM (12h).");
  });
});
