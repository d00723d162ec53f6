import { describe, expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { convertBetweenZones, instantOfWallClock, TIME_ZONES, utcMinuteFieldText, wallClockAt } from "./timeZones";

describeInTimeZones("time zone conversion", () => {
  it.each<[string, string, string, string, string]>([
    ["2024-03-15T14:30", "UTC", "America/New_York", "March 15, 2024 at 02:30:00 PM UTC", "March 15, 2024 at 10:30:00 AM EDT"],
    ["2024-01-15T09:00", "America/New_York", "UTC", "January 15, 2024 at 09:00:00 AM EST", "January 15, 2024 at 02:00:00 PM UTC"],
    // Midnight and noon on the 12-hour clock; across the date line.
    ["2024-07-01T00:00", "Asia/Tokyo", "America/Los_Angeles", "July 1, 2024 at 12:00:00 AM GMT+9", "June 30, 2024 at 08:00:00 AM PDT"],
    ["2024-12-31T12:00", "Pacific/Auckland", "Pacific/Honolulu", "December 31, 2024 at 12:00:00 PM GMT+13", "December 30, 2024 at 01:00:00 PM HST"],
    // Offsets of half and three-quarter hours, and a zone that has no English abbreviation.
    ["2024-06-01T08:15", "Asia/Kolkata", "Europe/London", "June 1, 2024 at 08:15:00 AM GMT+5:30", "June 1, 2024 at 03:45:00 AM GMT+1"],
    ["2024-06-01T08:15", "Europe/Berlin", "America/Sao_Paulo", "June 1, 2024 at 08:15:00 AM GMT+2", "June 1, 2024 at 03:15:00 AM GMT-3"],
    // Summer time on the southern half of the world.
    ["2024-01-10T10:00", "Australia/Sydney", "UTC", "January 10, 2024 at 10:00:00 AM GMT+11", "January 9, 2024 at 11:00:00 PM UTC"],
    // Seconds in the field are read as 00.
    ["2024-03-15T14:30:45", "UTC", "UTC", "March 15, 2024 at 02:30:00 PM UTC", "March 15, 2024 at 02:30:00 PM UTC"],
  ])("%s from %s to %s", (dateTime, from, to, source, target) => {
    expect(convertBetweenZones(dateTime, from, to)).toEqual({ source, target });
  });

  it.each<[string, string, string, string]>([
    // New York skips 02:00–03:00 on 2024-03-10: 02:30 is read with the offset before, which is 03:30 EDT.
    ["2024-03-10T02:30", "America/New_York", "March 10, 2024 at 03:30:00 AM EDT", "March 10, 2024 at 07:30:00 AM UTC"],
    ["2024-03-10T03:00", "America/New_York", "March 10, 2024 at 03:00:00 AM EDT", "March 10, 2024 at 07:00:00 AM UTC"],
    ["2024-03-10T01:59", "America/New_York", "March 10, 2024 at 01:59:00 AM EST", "March 10, 2024 at 06:59:00 AM UTC"],
    // 01:30 happens twice on 2024-11-03: the first time, still in summer time.
    ["2024-11-03T01:30", "America/New_York", "November 3, 2024 at 01:30:00 AM EDT", "November 3, 2024 at 05:30:00 AM UTC"],
    ["2024-11-03T02:00", "America/New_York", "November 3, 2024 at 02:00:00 AM EST", "November 3, 2024 at 07:00:00 AM UTC"],
    // Berlin: 02:30 skipped on 2024-03-31, repeated on 2024-10-27.
    ["2024-03-31T02:30", "Europe/Berlin", "March 31, 2024 at 03:30:00 AM GMT+2", "March 31, 2024 at 01:30:00 AM UTC"],
    ["2024-10-27T02:30", "Europe/Berlin", "October 27, 2024 at 02:30:00 AM GMT+2", "October 27, 2024 at 12:30:00 AM UTC"],
    // Sydney's autumn change repeats 02:30 on 2024-04-07.
    ["2024-04-07T02:30", "Australia/Sydney", "April 7, 2024 at 02:30:00 AM GMT+11", "April 6, 2024 at 03:30:00 PM UTC"],
  ])("%s in %s, an hour skipped or repeated", (dateTime, from, source, target) => {
    expect(convertBetweenZones(dateTime, from, "UTC")).toEqual({ source, target });
  });

  it("reaches the ends of the range of dates and gives nothing beyond", () => {
    expect(convertBetweenZones("0001-01-01T00:00", "UTC", "UTC")?.source).toBe("January 1, 1 at 12:00:00 AM UTC");
    // Tokyo's midnight of year 1 is the day before in UTC, in the year 0 (1 BC).
    expect(convertBetweenZones("0001-01-01T00:00", "Asia/Tokyo", "UTC")?.target).toMatch(/^December 31, 0 at 0\d:\d\d:\d\d PM UTC$/);
    expect(convertBetweenZones("275760-09-13T00:00", "UTC", "UTC")?.target).toBe("September 13, 275760 at 12:00:00 AM UTC");
    expect(convertBetweenZones("275760-09-13T00:00", "America/New_York", "UTC")).toBeUndefined();
    expect(convertBetweenZones("275760-09-13T12:00", "Asia/Tokyo", "UTC")).toBeUndefined();
  });

  it.each(["", "2024-03-15", "2024-02-30T10:00", "2024-03-15T24:00", "junk"])("gives nothing for ‹%s›", (text) => {
    expect(convertBetweenZones(text, "UTC", "America/New_York")).toBeUndefined();
  });

  it("round-trips every zone's wall clock through its instant, winter and summer", () => {
    for (const month of [1, 7]) {
      const wallClock = { date: { year: 2024, month, day: 15 }, time: { hours: 14, minutes: 30, seconds: 0 } };
      for (const { zone } of TIME_ZONES) {
        const instant = instantOfWallClock(wallClock, zone)!;
        expect(wallClockAt(instant, zone)).toEqual(wallClock);
      }
    }
  });

  it("starts the field at the UTC time to the minute", () => {
    expect(utcMinuteFieldText(new Date(Date.UTC(2024, 2, 15, 23, 59, 59, 999)))).toBe("2024-03-15T23:59");
    expect(utcMinuteFieldText(new Date(Date.UTC(2024, 0, 1, 0, 5)))).toBe("2024-01-01T00:05");
  });
});

describe("the zone list", () => {
  it("names zones the platform knows", () => {
    expect(TIME_ZONES).toHaveLength(25);
    for (const { zone } of TIME_ZONES) expect(() => new Intl.DateTimeFormat("en-US", { timeZone: zone })).not.toThrow();
  });
});
