import { describe, expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { convertTimestamp, timestampMillis } from "./unixTimestampToDate";

describeInTimeZones("a timestamp's UTC readings", () => {
  it.each<[string, "seconds" | "milliseconds", string, string]>([
    ["1700000000", "seconds", "2023-11-14T22:13:20.000Z", "Tue, 14 Nov 2023 22:13:20 GMT"],
    ["1700000000", "milliseconds", "1970-01-20T16:13:20.000Z", "Tue, 20 Jan 1970 16:13:20 GMT"],
    ["0", "seconds", "1970-01-01T00:00:00.000Z", "Thu, 01 Jan 1970 00:00:00 GMT"],
    ["-1", "seconds", "1969-12-31T23:59:59.000Z", "Wed, 31 Dec 1969 23:59:59 GMT"],
    // The leading integer only: the fraction and anything after it are dropped.
    ["1700000000.9", "seconds", "2023-11-14T22:13:20.000Z", "Tue, 14 Nov 2023 22:13:20 GMT"],
    ["1e3", "seconds", "1970-01-01T00:00:01.000Z", "Thu, 01 Jan 1970 00:00:01 GMT"],
    // Years past 9999 and before 0 take the six-digit signed form.
    ["253402300800", "seconds", "+010000-01-01T00:00:00.000Z", "Sat, 01 Jan 10000 00:00:00 GMT"],
    ["-62198755200", "seconds", "-000001-01-01T00:00:00.000Z", "Fri, 01 Jan -0001 00:00:00 GMT"],
    // The very ends of the range of dates.
    ["8640000000000", "seconds", "+275760-09-13T00:00:00.000Z", "Sat, 13 Sep 275760 00:00:00 GMT"],
    ["-8640000000000000", "milliseconds", "-271821-04-20T00:00:00.000Z", "Tue, 20 Apr -271821 00:00:00 GMT"],
  ])("%s %s", (text, unit, iso, utc) => {
    expect(convertTimestamp(text, unit)).toMatchObject({ iso, utc });
  });

  it.each<[string, "seconds" | "milliseconds"]>([
    ["", "seconds"],
    ["abc", "seconds"],
    ["-", "milliseconds"],
    ["8640000000001", "seconds"],
    ["-8640000000001", "seconds"],
    ["8640000000000001", "milliseconds"],
    ["9".repeat(400), "milliseconds"],
  ])("gives no date for ‹%s› in %s", (text, unit) => {
    expect(timestampMillis(text, unit)).toBeUndefined();
    expect(convertTimestamp(text, unit)).toBeUndefined();
  });
});

describe("a timestamp's local readings", () => {
  // The test processes run in New York.
  it("reads 1700000000 on the user's clock", () => {
    expect(convertTimestamp("1700000000", "seconds")).toEqual({
      local: "Tuesday, November 14, 2023 at 05:13:20 PM",
      utc: "Tue, 14 Nov 2023 22:13:20 GMT",
      iso: "2023-11-14T22:13:20.000Z",
      dateOnly: "November 14, 2023",
      timeOnly: "5:13:20 PM",
      dayOfWeek: "Tuesday",
    });
  });

  it.each<[string, string, string]>([
    // Midnight and noon on the 12-hour clock, a summer-time date, a day before 1970.
    ["1700024400", "Wednesday, November 15, 2023 at 12:00:00 AM", "12:00:00 AM"],
    ["1720108800", "Thursday, July 4, 2024 at 12:00:00 PM", "12:00:00 PM"],
    ["-86400", "Tuesday, December 30, 1969 at 07:00:00 PM", "7:00:00 PM"],
  ])("%s", (text, local, timeOnly) => {
    expect(convertTimestamp(text, "seconds")).toMatchObject({ local, timeOnly });
  });
});

describeInTimeZones("local readings follow the user's zone", (zone) => {
  it("agree with the platform's own reading of the local date", () => {
    for (const millis of [0, 1_700_000_000_000, 1_711_846_800_000, -8.64e15, 8.64e15]) {
      const expected = new Intl.DateTimeFormat("en-US", { timeZone: zone, weekday: "long", month: "long", day: "numeric" })
        .format(millis)
        .split(", ");
      const readings = convertTimestamp(String(millis), "milliseconds")!;
      expect(readings.dayOfWeek).toBe(expected[0]);
      expect(readings.dateOnly.startsWith(`${expected[1]},`)).toBe(true);
    }
  });
});
