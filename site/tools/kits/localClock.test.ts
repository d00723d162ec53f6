import { describe, expect, it } from "vitest";
import {
  addDays,
  addMonthsClamped,
  addMonthsRunningOn,
  dateFieldText,
  dateOfDayNumber,
  dayNumber,
  parseDateField,
  type CalendarDate,
} from "./localCalendar";
import {
  localDateTimeMillis,
  parseDateTimeField,
  parseTimeField,
  twelveHourText,
  twentyFourHourText,
} from "./localClock";
import { describeInTimeZones } from "./timeZoneTesting";

const date = (text: string): CalendarDate => parseDateField(text)!;

describe("calendar arithmetic", () => {
  it("turns day numbers back into the same dates, across eras and before 1970", () => {
    const texts = ["0001-01-01", "1600-02-29", "1969-12-31", "1970-01-01", "2000-02-29", "2024-12-31", "9999-12-31"];
    for (const text of texts) {
      expect(dateFieldText(dateOfDayNumber(dayNumber(date(text))))).toBe(text);
    }
  });

  it.each([
    ["2024-01-31", 1, "2024-02-01"],
    ["2024-02-28", 1, "2024-02-29"],
    ["2024-03-01", -1, "2024-02-29"],
    ["2024-12-31", 1, "2025-01-01"],
    ["2024-01-01", -7, "2023-12-25"],
  ])("%s + %d days is %s", (start, days, expected) => {
    expect(dateFieldText(addDays(date(start), days))).toBe(expected);
  });

  it.each([
    ["2024-01-31", 1, "2024-03-02", "2024-02-29"],
    ["2023-01-31", 1, "2023-03-03", "2023-02-28"],
    ["2024-03-31", -1, "2024-03-02", "2024-02-29"],
    ["2024-11-30", 3, "2025-03-02", "2025-02-28"],
    ["2024-01-15", -13, "2022-12-15", "2022-12-15"],
    ["2024-05-31", 0, "2024-05-31", "2024-05-31"],
  ])("%s + %d months runs on to %s, or stops at %s", (start, months, runningOn, clamped) => {
    expect(dateFieldText(addMonthsRunningOn(date(start), months))).toBe(runningOn);
    expect(dateFieldText(addMonthsClamped(date(start), months))).toBe(clamped);
  });
});

describe("times of day", () => {
  it.each([
    ["09:05", { hours: 9, minutes: 5, seconds: 0 }],
    ["23:59:59", { hours: 23, minutes: 59, seconds: 59 }],
    ["00:00:00.250", { hours: 0, minutes: 0, seconds: 0 }],
    ["24:00", undefined],
    ["12:60", undefined],
    ["9:05", undefined],
    ["", undefined],
  ])("reads the time field %j", (text, expected) => {
    expect(parseTimeField(text)).toEqual(expected);
  });

  it.each([
    [0, 30, "00:30", "12:30 AM"],
    [9, 5, "09:05", "9:05 AM"],
    [12, 0, "12:00", "12:00 PM"],
    [13, 0, "13:00", "1:00 PM"],
    [23, 59, "23:59", "11:59 PM"],
  ])("%d:%d reads %s and %s", (hours, minutes, twentyFour, twelve) => {
    expect(twentyFourHourText(hours, minutes)).toBe(twentyFour);
    expect(twelveHourText(hours, minutes)).toBe(twelve);
  });

  it("reads a date-and-time field, and nothing that is not one", () => {
    expect(parseDateTimeField("2024-03-15T14:30")).toEqual({
      date: { year: 2024, month: 3, day: 15 },
      time: { hours: 14, minutes: 30, seconds: 0 },
    });
    expect(parseDateTimeField("2023-02-29T10:00")).toBeUndefined();
    expect(parseDateTimeField("2024-03-15")).toBeUndefined();
  });
});

describeInTimeZones("local date-times", () => {
  it("lands on the wall-clock time picked, also in years 1 to 99", () => {
    for (const text of ["2024-03-15T14:30", "0050-06-01T00:00", "1969-12-31T23:59"]) {
      const moment = new Date(localDateTimeMillis(parseDateTimeField(text)!));
      const shownDate = { year: moment.getFullYear(), month: moment.getMonth() + 1, day: moment.getDate() };
      expect(`${dateFieldText(shownDate)}T${twentyFourHourText(moment.getHours(), moment.getMinutes())}`).toBe(text);
    }
  });
});
