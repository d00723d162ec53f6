import { expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { monthsBetween, shiftMonths } from "./monthCalculator";
import type { ShiftOperation } from "../shiftOperation";

describeInTimeZones("months between two dates", () => {
  it("counts whole months and the days left, in either order", () => {
    const expected = {
      span: "14 months and 5 days",
      totalMonths: "14",
      yearsAndMonths: "1 year, 2 months",
      remainingDays: "5 days",
    };
    expect(monthsBetween("2024-01-15", "2025-03-20")).toEqual(expected);
    expect(monthsBetween("2025-03-20", "2024-01-15")).toEqual(expected);
  });

  it.each<[string, string, string, string, string]>([
    ["2024-01-15", "2024-02-15", "1 month", "1 month", "0 days"],
    ["2024-01-15", "2024-01-15", "0 months", "0 months", "0 days"],
    ["2024-01-15", "2024-01-16", "0 months and 1 day", "0 months", "1 day"],
    ["2023-01-15", "2025-01-14", "23 months and 30 days", "1 year, 11 months", "30 days"],
    ["2022-01-15", "2024-01-15", "24 months", "2 years, 0 months", "0 days"],
    // The days borrow the length of the month before the later date's month (February 2024: 29 days) ...
    ["2024-01-20", "2024-03-05", "1 month and 14 days", "1 month", "14 days"],
    // ... and once more when the start day is past that month's end.
    ["2024-01-31", "2024-03-01", "0 months and 30 days", "0 months", "30 days"],
  ])("%s to %s is %s", (start, end, span, yearsAndMonths, remainingDays) => {
    expect(monthsBetween(start, end)).toMatchObject({ span, yearsAndMonths, remainingDays });
  });

  it.each([
    ["", "2024-01-01"],
    ["2024-01-01", ""],
    ["2024-02-30", "2024-01-01"],
  ])("does nothing for ‹%s› and ‹%s›", (start, end) => {
    expect(monthsBetween(start, end)).toBeUndefined();
  });
});

describeInTimeZones("adding and subtracting months", () => {
  it.each<[string, ShiftOperation, string, string, string]>([
    // A day the target month lacks becomes its last day.
    ["2024-01-31", "add", "1", "Thursday, February 29, 2024", "January 31, 2024 + 1 month = Thursday, February 29, 2024"],
    ["2023-01-31", "add", "1", "Tuesday, February 28, 2023", "January 31, 2023 + 1 month = Tuesday, February 28, 2023"],
    ["2024-03-31", "subtract", "1", "Thursday, February 29, 2024", "March 31, 2024 − 1 month = Thursday, February 29, 2024"],
    // The months text is written as typed; it reads as its leading integer.
    ["2024-01-31", "add", "01", "Thursday, February 29, 2024", "January 31, 2024 + 01 month = Thursday, February 29, 2024"],
    ["2024-01-31", "add", "2", "Sunday, March 31, 2024", "January 31, 2024 + 2 months = Sunday, March 31, 2024"],
    ["2024-01-31", "add", "2.9", "Sunday, March 31, 2024", "January 31, 2024 + 2.9 months = Sunday, March 31, 2024"],
    ["2024-01-31", "add", "0", "Wednesday, January 31, 2024", "January 31, 2024 + 0 months = Wednesday, January 31, 2024"],
    ["2024-05-31", "subtract", "-1", "Sunday, June 30, 2024", "May 31, 2024 − -1 months = Sunday, June 30, 2024"],
    ["2024-11-30", "add", "15", "Saturday, February 28, 2026", "November 30, 2024 + 15 months = Saturday, February 28, 2026"],
  ])("%s %s %s", (start, operation, months, resultingDate, formula) => {
    expect(shiftMonths(start, operation, months)).toEqual({ resultingDate, formula });
  });

  it.each<[string, ShiftOperation, string]>([
    ["", "add", "1"],
    ["2024-01-31", "add", ""],
    ["2024-01-31", "add", "abc"],
    ["2024-01-31", "subtract", "e5"],
    ["2023-02-29", "add", "1"],
  ])("does nothing for ‹%s› %s ‹%s›", (start, operation, months) => {
    expect(shiftMonths(start, operation, months)).toBeUndefined();
  });

  it.each<[string, ShiftOperation, string]>([
    ["2024-01-31", "add", "1000000000"],
    ["2024-01-31", "subtract", "24288"],
    ["2024-01-31", "add", "9".repeat(400)],
  ])("shows no date outside years 1 to 275760: %s %s %s", (start, operation, months) => {
    expect(shiftMonths(start, operation, months)).toEqual({ resultingDate: undefined, formula: undefined });
  });
});
