import { describe, expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { unixSeconds } from "../timestamps/currentTimestamp";
import { currentFieldTexts, unixTimestampOf } from "./dateTimeToUnixTimestamp";

/** The zone's offset from UTC in the winter of 1969/70. */
function offsetHoursOf(zone: string): number {
  return { UTC: 0, "Asia/Tokyo": 9, "America/New_York": -5, "Europe/Berlin": 1 }[zone]!;
}

describe("whole seconds of an instant", () => {
  it.each<[number, number]>([
    [0, 0],
    [999, 0],
    [-1, -1],
    [-1000, -1],
    [-1001, -2],
  ])("%d ms is second %d", (millis, seconds) => {
    expect(unixSeconds(millis)).toBe(seconds);
  });
});

describeInTimeZones("a local date-time as a Unix timestamp", (zone) => {
  it("reads the fields as the user's wall clock", () => {
    const offsetHours = offsetHoursOf(zone);
    expect(unixTimestampOf("1970-01-01", "00:00:00")).toEqual({
      seconds: String(-offsetHours * 3600),
      milliseconds: String(-offsetHours * 3_600_000),
    });
  });

  it("counts the seconds of the time field, before 1970 too", () => {
    const lastSecond = unixTimestampOf("1969-12-31", "23:59:59")!;
    expect(Number(lastSecond.seconds)).toBe(-1 - offsetHoursOf(zone) * 3600);
    expect(Number(lastSecond.milliseconds)).toBe(Number(lastSecond.seconds) * 1000);
  });

  it("gives back the current timestamp from the current fields, also just after midnight", () => {
    // Five seconds after local midnight on 2024-03-31, the day of Europe's change to summer time.
    const justAfterMidnight = new Date(2024, 2, 31, 0, 0, 5, 700);
    const { dateText, timeText } = currentFieldTexts(justAfterMidnight);
    expect(dateText).toBe("2024-03-31");
    expect(timeText).toBe("00:00:05");
    expect(unixTimestampOf(dateText, timeText)).toEqual({
      seconds: String(Math.floor(justAfterMidnight.getTime() / 1000)),
      milliseconds: String(justAfterMidnight.getTime() - 700),
    });
  });

  it.each<[string, string]>([
    ["", "00:00:00"],
    ["2024-02-30", "00:00:00"],
    ["2024-03-15", ""],
    ["2024-03-15", "24:00:00"],
    // Beyond the range of dates.
    ["275760-09-14", "00:00:00"],
  ])("does nothing for ‹%s› ‹%s›", (dateText, timeText) => {
    expect(unixTimestampOf(dateText, timeText)).toBeUndefined();
  });
});

describe("a local date-time at a daylight-saving change (New York)", () => {
  it.each<[string, string, string]>([
    ["2023-11-14", "17:13:20", "1700000000"],
    // 02:30 does not exist on 2024-03-10: read with standard time, it is 03:30 summer time.
    ["2024-03-10", "02:30:00", String(Date.UTC(2024, 2, 10, 7, 30) / 1000)],
    // 01:30 happens twice on 2024-11-03: the first, in summer time.
    ["2024-11-03", "01:30:00", String(Date.UTC(2024, 10, 3, 5, 30) / 1000)],
    ["2024-03-15", "14:30", String(Date.UTC(2024, 2, 15, 18, 30) / 1000)],
  ])("%s %s", (dateText, timeText, seconds) => {
    expect(unixTimestampOf(dateText, timeText)).toEqual({ seconds, milliseconds: `${seconds}000` });
  });
});
