import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { computeDateTimeDifference } from "./dateTimeDifference";

/** Runs the block with the process's time zone set to `zone`. */
function describeInZone(zone: string, block: () => void) {
  describe(`in ${zone}`, () => {
    let previous: string | undefined;
    beforeAll(() => {
      previous = process.env.TZ;
      process.env.TZ = zone;
    });
    afterAll(() => {
      process.env.TZ = previous;
    });
    block();
  });
}

const breakdownOf = (start: string, end: string) => computeDateTimeDifference(start, end)?.breakdown;

describeInTimeZones("difference between two local date-times", () => {
  it("counts a leap year as 1 year with its totals", () => {
    expect(computeDateTimeDifference("2024-01-01T00:00", "2025-01-01T00:00")).toEqual({
      breakdown: "1 year",
      totalYears: "1",
      totalMonths: "12",
      totalWeeks: "52",
      totalDays: "366",
      totalHours: "8,784",
      totalMinutes: "527,040",
      totalSeconds: "31,622,400",
    });
  });

  it("breaks a span into average months and days, then hours, minutes and seconds, in either order", () => {
    const expected = {
      breakdown: "1 month, 14 days, 13 hours, 45 minutes, 30 seconds",
      totalYears: "0",
      totalMonths: "1",
      totalWeeks: "6",
      totalDays: "45",
      totalHours: "1,093",
      totalMinutes: "65,625",
      totalSeconds: "3,937,530",
    };
    expect(computeDateTimeDifference("2024-01-01T00:00", "2024-02-15T13:45:30")).toEqual(expected);
    expect(computeDateTimeDifference("2024-02-15T13:45:30", "2024-01-01T00:00")).toEqual(expected);
  });

  it.each<[string, string, string]>([
    ["2024-05-01T10:00", "2024-05-01T10:00", "0 seconds"],
    ["2024-05-01T10:00", "2024-05-01T10:01", "1 minute"],
    ["2024-05-01T10:00", "2024-05-01T11:00", "1 hour"],
    ["2024-05-01T10:00", "2024-05-02T10:00", "1 day"],
    ["2024-05-01T10:00:00", "2024-05-01T10:00:01", "1 second"],
    // 30 days are less than an average month; 31 days are 1 month and 0.5625 days, shown as 1 month.
    ["2024-05-01T00:00", "2024-05-31T00:00", "30 days"],
    ["2024-05-01T00:00", "2024-06-01T00:00", "1 month"],
    ["2022-01-01T00:00", "2024-01-01T00:00", "1 year, 11 months, 29 days"],
    ["2020-01-01T00:00", "2024-01-01T00:00", "4 years"],
  ])("%s to %s is %s", (start, end, breakdown) => {
    expect(breakdownOf(start, end)).toBe(breakdown);
  });

  it.each<[string, string]>([
    ["", "2024-01-01T00:00"],
    ["2024-01-01T00:00", ""],
    ["2024-02-31T00:00", "2024-01-01T00:00"],
    ["2024-01-01T24:00", "2024-01-01T00:00"],
    ["2024-01-01", "2024-01-02T00:00"],
    // Past the end of the clock's range.
    ["275760-12-31T00:00", "2024-01-01T00:00"],
  ])("does nothing for ‹%s› and ‹%s›", (start, end) => {
    expect(computeDateTimeDifference(start, end)).toBeUndefined();
  });

  it("writes counts for the widest span the fields allow", () => {
    const difference = computeDateTimeDifference("0001-01-01T00:00", "275760-01-01T00:00");
    // Years of 365.25 days: fewer than the calendar's years of 365.2425 days. The zone's old local mean
    // time adds odd minutes and seconds in some zones.
    expect(difference?.breakdown).toMatch(/^275753 years, 4 months, /);
    expect(Object.values(difference ?? {}).join(" ")).not.toMatch(/NaN|Infinity|e\+/);
  });
});

describeInZone("America/New_York", () => {
  it("counts the real time across daylight-saving changes", () => {
    // The spring change leaves a 23-hour day, the autumn change a 25-hour one.
    expect(computeDateTimeDifference("2024-03-09T12:00", "2024-03-10T12:00")).toMatchObject({
      breakdown: "23 hours",
      totalDays: "0",
      totalHours: "23",
    });
    expect(breakdownOf("2024-11-02T12:00", "2024-11-03T12:00")).toBe("1 day, 1 hour");
    expect(breakdownOf("2024-03-01T00:00", "2024-04-01T00:00")).toBe("30 days, 23 hours");
  });

  it("reads a skipped time as the later wall time and a repeated one as its first occurrence", () => {
    // 02:30 on 10 March 2024 does not exist: it reads as 03:30 summer time.
    expect(breakdownOf("2024-03-10T01:30", "2024-03-10T02:30")).toBe("1 hour");
    expect(breakdownOf("2024-03-10T02:30", "2024-03-10T03:30")).toBe("0 seconds");
    // 01:30 on 3 November 2024 happens twice: the first time, still on summer time.
    expect(breakdownOf("2024-11-03T00:30", "2024-11-03T01:30")).toBe("1 hour");
    expect(breakdownOf("2024-11-03T01:30", "2024-11-03T02:30")).toBe("2 hours");
  });
});

describeInZone("UTC", () => {
  it("counts a full day where the clock does not change", () => {
    expect(computeDateTimeDifference("2024-03-09T12:00", "2024-03-10T12:00")).toMatchObject({
      breakdown: "1 day",
      totalDays: "1",
      totalHours: "24",
    });
  });
});
