import { describe, expect, it } from "vitest";
import { computeAge } from "./ageCalculator";

const today = { year: 2024, month: 3, day: 15 };

describe("age on a date", () => {
  it("borrows the month before the as-of month and counts the totals by calendar days", () => {
    expect(computeAge("2000-01-31", "2024-03-15", today)).toEqual({
      ageLine: "24 years, 1 month, 13 days",
      totalDays: "8,810",
      totalWeeks: "1,258",
      totalMonths: "289",
      birthdayCountdown: "322 days — turning 25",
      birthdayDate: "Friday, January 31, 2025",
    });
  });

  it("takes today when the as-of date is empty", () => {
    expect(computeAge("2000-01-31", "", today)).toEqual(computeAge("2000-01-31", "2024-03-15", today));
  });

  it.each<[string, string, string, string, string]>([
    // On the birthday itself the next one is a year away.
    ["1994-03-01", "2024-03-01", "30 years, 0 months, 0 days", "365 days — turning 31", "Saturday, March 1, 2025"],
    ["2024-03-15", "2024-03-15", "0 years, 0 months, 0 days", "365 days — turning 1", "Saturday, March 15, 2025"],
    ["2023-03-14", "2024-03-15", "1 year, 0 months, 1 day", "364 days — turning 2", "Friday, March 14, 2025"],
    ["2024-03-14", "2024-03-15", "0 years, 0 months, 1 day", "364 days — turning 1", "Friday, March 14, 2025"],
    ["2000-03-16", "2024-03-15", "23 years, 11 months, 28 days", "1 day — turning 24", "Saturday, March 16, 2024"],
    // A 29 February birthday falls on 1 March in a common year.
    ["2000-02-29", "2023-01-10", "22 years, 10 months, 12 days", "50 days — turning 23", "Wednesday, March 1, 2023"],
    ["2000-02-29", "2023-03-01", "23 years, 0 months, 0 days", "365 days — turning 24", "Thursday, February 29, 2024"],
    ["2000-02-29", "2024-02-28", "23 years, 11 months, 30 days", "1 day — turning 24", "Thursday, February 29, 2024"],
    // February too short to borrow from: no negative day count.
    ["2000-01-31", "2023-03-01", "23 years, 0 months, 29 days", "336 days — turning 24", "Wednesday, January 31, 2024"],
  ])("born %s, as of %s", (birth, asOf, ageLine, countdown, birthdayDate) => {
    expect(computeAge(birth, asOf, today)).toMatchObject({ ageLine, birthdayCountdown: countdown, birthdayDate });
  });

  it.each<[string, string]>([
    ["", ""],
    ["", "2024-03-15"],
    ["2024-03-16", ""],
    ["2000-01-31", "2000-01-30"],
    ["2000-02-30", "2024-03-15"],
    ["2000-01-31", "2024-13-01"],
  ])("shows nothing for birth ‹%s› and as-of ‹%s›", (birth, asOf) => {
    expect(computeAge(birth, asOf, today)).toBeUndefined();
  });
});
