import { expect, it } from "vitest";
import { describeInTimeZones } from "../../kits/timeZoneTesting";
import { countDays, type DaysInputs } from "./daysCalculator";

const today = { year: 2024, month: 3, day: 9 };

const between = (startText: string, endText: string, includeEndDate = false): DaysInputs => ({
  mode: "between",
  startText,
  endText,
  targetText: "",
  includeEndDate,
});
const fromToday = (targetText: string, includeEndDate = false): DaysInputs => ({
  mode: "fromToday",
  startText: "",
  endText: "",
  targetText,
  includeEndDate,
});

describeInTimeZones("days between dates", () => {
  it("counts a year's span with and without its end date", () => {
    expect(countDays(between("2024-01-01", "2024-12-31"), today)).toEqual({
      totalLine: "365 days",
      weeksAndDays: "52 weeks, 1 day",
      monthsAndDays: "11 months, 30 days",
      totalDays: "365",
    });
    expect(countDays(between("2024-12-31", "2024-01-01", true), today)).toEqual({
      totalLine: "366 days",
      weeksAndDays: "52 weeks, 2 days",
      monthsAndDays: "11 months, 31 days",
      totalDays: "366",
    });
  });

  it.each<[string, string, boolean, string, string, string]>([
    ["2024-05-05", "2024-05-05", false, "0 days", "0 weeks, 0 days", "0 months, 0 days"],
    ["2024-05-05", "2024-05-05", true, "1 day", "0 weeks, 1 day", "0 months, 1 day"],
    ["2024-03-09", "2024-03-10", false, "1 day", "0 weeks, 1 day", "0 months, 1 day"],
    ["2024-10-26", "2024-11-04", false, "9 days", "1 week, 2 days", "0 months, 9 days"],
    // A start day past the end of the month before the end date's month borrows once more.
    ["2024-01-31", "2024-03-01", false, "30 days", "4 weeks, 2 days", "0 months, 30 days"],
    ["2023-01-31", "2023-03-01", false, "29 days", "4 weeks, 1 day", "0 months, 29 days"],
    ["2000-01-01", "2024-03-09", false, "8,834 days", "1262 weeks, 0 days", "290 months, 8 days"],
  ])("%s to %s (end date counted: %s) is %s", (start, end, includeEndDate, totalLine, weeksAndDays, monthsAndDays) => {
    expect(countDays(between(start, end, includeEndDate), today)).toMatchObject({ totalLine, weeksAndDays, monthsAndDays });
  });

  it.each<[string, boolean, string, string]>([
    ["2024-03-09", false, "0 days — that's today!", "0 months, 0 days"],
    ["2024-03-09", true, "1 day — that's today!", "0 months, 1 day"],
    // The night of a change to daylight-saving time falls in between in New York.
    ["2024-03-10", false, "1 day until that date", "0 months, 1 day"],
    ["2024-03-08", false, "1 day since that date", "0 months, 1 day"],
    ["2024-03-08", true, "2 days since that date", "0 months, 2 days"],
    ["2025-04-10", false, "397 days until that date", "13 months, 1 day"],
    ["1999-12-31", false, "8,835 days since that date", "290 months, 7 days"],
  ])("from today to %s (end date counted: %s) is %s", (target, includeEndDate, totalLine, monthsAndDays) => {
    expect(countDays(fromToday(target, includeEndDate), today)).toMatchObject({ totalLine, monthsAndDays });
  });

  it("reads only the mode's own dates", () => {
    expect(countDays({ ...between("2024-01-01", "2024-01-08"), targetText: "2024-03-10" }, today)?.totalLine).toBe("7 days");
    expect(countDays({ ...fromToday("2024-03-10"), startText: "2024-01-01", endText: "" }, today)?.totalLine).toBe(
      "1 day until that date",
    );
  });

  it.each<DaysInputs>([
    between("", "2024-01-01"),
    between("2024-01-01", ""),
    between("2024-02-30", "2024-03-01"),
    between("2024-01-01", "275761-01-01"),
    fromToday(""),
    fromToday("2023-02-29"),
  ])("shows nothing while a date is missing or unreadable: %o", (inputs) => {
    expect(countDays(inputs, today)).toBeUndefined();
  });
});
