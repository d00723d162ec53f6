import { describe, expect, it } from "vitest";
import {
  addYears,
  compareDates,
  daysBetween,
  daysInMonth,
  longDateText,
  parseDateField,
  todayLocal,
  yearsMonthsDaysBetween,
  type CalendarDate,
} from "./localCalendar";

const date = (text: string): CalendarDate => {
  const parsed = parseDateField(text);
  if (parsed === undefined) throw new Error(`not a date: ${text}`);
  return parsed;
};

describe("reading a date field", () => {
  it.each<[string, CalendarDate | undefined]>([
    ["2024-03-02", { year: 2024, month: 3, day: 2 }],
    ["0001-01-01", { year: 1, month: 1, day: 1 }],
    ["10000-12-31", { year: 10000, month: 12, day: 31 }],
    ["2024-02-29", { year: 2024, month: 2, day: 29 }],
    ["2023-02-29", undefined],
    ["1900-02-29", undefined],
    ["2024-04-31", undefined],
    ["2024-13-01", undefined],
    ["2024-00-10", undefined],
    ["0000-01-01", undefined],
    ["2024-3-2", undefined],
    ["", undefined],
    ["2024-03-02T00:00", undefined],
  ])("%s", (text, expected) => {
    expect(parseDateField(text)).toEqual(expected);
  });

  it("keeps the day picked in a zone west of UTC, where parsing the text as a Date would not", () => {
    expect(new Date("2024-03-02").getDate()).toBe(1);
    expect(parseDateField("2024-03-02")?.day).toBe(2);
  });
});

it("takes today from the local clock", () => {
  // 23:30 local time on 31 December is already 1 January in UTC.
  expect(todayLocal(new Date(2023, 11, 31, 23, 30))).toEqual({ year: 2023, month: 12, day: 31 });
});

it.each<[number, number, number]>([
  [2024, 2, 29],
  [2023, 2, 28],
  [1900, 2, 28],
  [2000, 2, 29],
  [2024, 4, 30],
  [2024, 12, 31],
])("%i-%i has %i days", (year, month, days) => {
  expect(daysInMonth(year, month)).toBe(days);
});

describe("calendar days between two dates", () => {
  it.each<[string, string, number]>([
    ["2024-01-01", "2024-12-31", 365],
    ["2024-03-09", "2024-03-11", 2], // over the spring-forward night in New York
    ["2024-11-02", "2024-11-04", 2], // over the fall-back night
    ["2000-01-31", "2024-03-15", 8810],
    ["1970-01-01", "1970-01-01", 0],
    ["0001-01-01", "1970-01-01", 719162],
    ["0099-12-31", "0100-01-01", 1],
    ["2024-03-02", "2024-02-29", -2],
  ])("%s to %s: %i", (from, to, days) => {
    expect(daysBetween(date(from), date(to))).toBe(days);
  });

  it("orders dates", () => {
    expect(compareDates(date("2024-01-31"), date("2024-02-01"))).toBeLessThan(0);
    expect(compareDates(date("2024-02-01"), date("2024-01-31"))).toBeGreaterThan(0);
    expect(compareDates(date("2024-02-01"), date("2024-02-01"))).toBe(0);
  });
});

it.each<[string, number, string]>([
  ["2000-02-29", 23, "2023-03-01"],
  ["2000-02-29", 24, "2024-02-29"],
  ["2000-02-29", 100, "2100-03-01"],
  ["2024-01-31", 1, "2025-01-31"],
  ["2024-02-28", -1, "2023-02-28"],
])("%s plus %i years is %s", (start, years, expected) => {
  expect(addYears(date(start), years)).toEqual(date(expected));
});

describe("years, months and days between two dates", () => {
  it.each<[string, string, [number, number, number]]>([
    ["2000-01-31", "2024-03-15", [24, 1, 13]], // borrows February 2024's 29 days
    ["1994-03-01", "2024-03-01", [30, 0, 0]],
    ["1994-02-01", "2024-03-01", [30, 1, 0]],
    ["2023-12-25", "2024-01-05", [0, 0, 11]], // borrows December across the year
    ["2024-01-15", "2025-03-20", [1, 2, 5]],
    ["2023-05-31", "2023-07-01", [0, 1, 0]], // borrows June's 30 days
    ["2000-02-29", "2023-02-28", [22, 11, 30]],
    ["2000-02-29", "2023-03-01", [23, 0, 0]],
    ["2024-03-10", "2024-03-10", [0, 0, 0]],
  ])("%s to %s", (from, to, [years, months, days]) => {
    expect(yearsMonthsDaysBetween(date(from), date(to))).toEqual({
      years,
      months,
      days,
      totalMonths: years * 12 + months,
    });
  });

  // The month before March is shorter than the start day: the count borrows once more, from
  // January, and runs on without a jump or a negative day count until the whole month on 3 March.
  it.each<[string, string, [number, number, number]]>([
    ["2023-01-31", "2023-03-01", [0, 0, 29]],
    ["2023-01-31", "2023-03-02", [0, 0, 30]],
    ["2023-01-31", "2023-03-03", [0, 1, 0]],
    ["2023-01-30", "2023-03-01", [0, 0, 30]],
    ["2023-01-29", "2023-03-01", [0, 1, 0]],
    ["2024-01-31", "2024-03-01", [0, 0, 30]],
    ["2024-01-31", "2024-03-02", [0, 1, 0]],
    ["1990-01-31", "2023-03-01", [33, 0, 29]],
    ["1989-12-31", "2023-03-01", [33, 1, 29]],
  ])("%s to %s, where February is too short to borrow from", (from, to, [years, months, days]) => {
    const span = yearsMonthsDaysBetween(date(from), date(to));
    expect([span.years, span.months, span.days]).toEqual([years, months, days]);
  });
});

it.each<[string, string]>([
  ["2024-03-02", "Saturday, March 2, 2024"],
  ["2023-03-01", "Wednesday, March 1, 2023"],
  ["1970-01-01", "Thursday, January 1, 1970"],
  ["1969-12-31", "Wednesday, December 31, 1969"],
  ["0001-01-01", "Monday, January 1, 1"],
  ["2000-02-29", "Tuesday, February 29, 2000"],
])("%s is written %s", (text, long) => {
  expect(longDateText(date(text))).toBe(long);
});
