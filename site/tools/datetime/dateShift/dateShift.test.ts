import { expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { calculateDateShift, parseDateInRange, type DateUnit, type ShiftDirection } from "./dateShift";

const shifted = (start: string, amount: string, unit: DateUnit, direction: ShiftDirection = 1) =>
  calculateDateShift(start, amount, unit, direction)?.resultingDate;

describeInTimeZones("moving a date", () => {
  it.each<[string, string, DateUnit, ShiftDirection, string]>([
    // A day the target month lacks runs on into the next month.
    ["2024-01-31", "1", "months", 1, "Saturday, March 2, 2024"],
    ["2023-01-31", "1", "months", 1, "Friday, March 3, 2023"],
    ["2024-03-31", "1", "months", -1, "Saturday, March 2, 2024"],
    ["2024-02-29", "1", "years", 1, "Saturday, March 1, 2025"],
    ["2024-02-29", "4", "years", 1, "Tuesday, February 29, 2028"],
    ["2024-01-31", "13", "months", 1, "Monday, March 3, 2025"],
    ["2024-01-15", "14", "months", -1, "Tuesday, November 15, 2022"],
    // Days and weeks count calendar days, across the daylight-saving changes of every zone tested.
    ["2024-03-09", "1", "days", 1, "Sunday, March 10, 2024"],
    ["2024-03-10", "1", "days", -1, "Saturday, March 9, 2024"],
    ["2024-10-27", "1", "weeks", 1, "Sunday, November 3, 2024"],
    ["2024-12-31", "366", "days", -1, "Sunday, December 31, 2023"],
    ["2024-01-01", "52", "weeks", 1, "Monday, December 30, 2024"],
    // The amount is its leading integer, 0 when empty or unreadable; a negative amount turns round.
    ["2024-01-31", "", "days", 1, "Wednesday, January 31, 2024"],
    ["2024-01-31", "abc", "weeks", -1, "Wednesday, January 31, 2024"],
    ["2024-01-31", "2.9", "days", 1, "Friday, February 2, 2024"],
    ["2024-01-31", "1e15", "days", 1, "Thursday, February 1, 2024"],
    ["2024-03-31", "-1", "months", 1, "Saturday, March 2, 2024"],
    ["2024-01-10", "-2", "days", -1, "Friday, January 12, 2024"],
    // Dates early in the calendar keep their year (no 19xx reading of years below 100).
    ["0001-01-01", "1", "years", 1, "Tuesday, January 1, 2"],
    ["0099-12-31", "1", "days", 1, "Friday, January 1, 100"],
  ])("%s %s %s × %i → %s", (start, amount, unit, direction, expected) => {
    expect(shifted(start, amount, unit, direction)).toBe(expected);
  });

  it.each<[string, string, DateUnit, ShiftDirection]>([
    ["2024-01-01", "1000000000000000", "days", 1],
    ["2024-01-01", "1000000000", "months", 1],
    ["2024-01-01", "999999999999999999999999", "weeks", 1],
    ["2024-01-01", "9".repeat(400), "years", -1],
    ["2024-01-01", "2024", "years", -1],
    ["0001-01-01", "1", "days", -1],
    ["275760-12-31", "1", "days", 1],
  ])("gives no date outside years 1 to 275760: %s %s %s × %i", (start, amount, unit, direction) => {
    expect(calculateDateShift(start, amount, unit, direction)).toEqual({ resultingDate: undefined });
  });

  it("reaches the ends of the range", () => {
    expect(shifted("275759-12-31", "1", "days")).toBe("Tuesday, January 1, 275760");
    expect(shifted("0002-01-01", "1", "years", -1)).toBe("Monday, January 1, 1");
  });

  it.each(["", "2024-02-31", "2023-02-29", "2024-13-01", "24-01-01", "garbage", "275761-01-01"])(
    "does nothing for the start date ‹%s›",
    (start) => {
      expect(calculateDateShift(start, "1", "days", 1)).toBeUndefined();
      expect(parseDateInRange(start)).toBeUndefined();
    },
  );
});
