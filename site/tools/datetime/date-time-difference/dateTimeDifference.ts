import { localDateTimeMillis, parseDateTimeField } from "../../kits/localClock";
import { countOf, groupedCount } from "../../kits/numbers";
import { isWithinYearRange } from "../dateShift/dateShift";

export interface DateTimeDifference {
  /** "1 year, 2 days, 3 hours", or "0 seconds" */
  readonly breakdown: string;
  readonly totalYears: string;
  readonly totalMonths: string;
  readonly totalWeeks: string;
  readonly totalDays: string;
  readonly totalHours: string;
  readonly totalMinutes: string;
  readonly totalSeconds: string;
}

/** Average lengths in days, by which the totals and the breakdown count years and months. */
const DAYS_PER_YEAR = 365.25;
const DAYS_PER_MONTH = 30.4375;

/** Milliseconds since 1970 of a date-and-time field's wall-clock time; undefined when empty or unreadable. */
function momentOf(text: string): number | undefined {
  const dateTime = parseDateTimeField(text);
  if (dateTime === undefined || !isWithinYearRange(dateTime.date)) return undefined;
  const millis = localDateTimeMillis(dateTime);
  // The clock ends in September of year 275760.
  return Number.isFinite(millis) ? millis : undefined;
}

/**
 * The real time elapsed between two wall-clock times of the user's zone, in either order (a day across a
 * daylight-saving change counts 23 or 25 hours); undefined while either is empty or unreadable.
 */
export function computeDateTimeDifference(startText: string, endText: string): DateTimeDifference | undefined {
  const start = momentOf(startText);
  const end = momentOf(endText);
  if (start === undefined || end === undefined) return undefined;

  const seconds = Math.floor(Math.abs(end - start) / 1000);
  const minutes = Math.floor(seconds / 60);
  const hours = Math.floor(minutes / 60);
  const days = Math.floor(hours / 24);
  const years = Math.floor(days / DAYS_PER_YEAR);
  const daysAfterYears = days - DAYS_PER_YEAR * years;
  const monthsAfterYears = Math.floor(daysAfterYears / DAYS_PER_MONTH);
  const daysAfterMonths = Math.floor(daysAfterYears - DAYS_PER_MONTH * monthsAfterYears);

  const parts: [number, string][] = [
    [years, "year"],
    [monthsAfterYears, "month"],
    [daysAfterMonths, "day"],
    [hours % 24, "hour"],
    [minutes % 60, "minute"],
    [seconds % 60, "second"],
  ];
  const shown = parts.filter(([count]) => count > 0).map(([count, noun]) => countOf(count, noun));
  return {
    breakdown: shown.length > 0 ? shown.join(", ") : "0 seconds",
    totalYears: groupedCount(years),
    totalMonths: groupedCount(Math.floor(days / DAYS_PER_MONTH)),
    totalWeeks: groupedCount(Math.floor(days / 7)),
    totalDays: groupedCount(days),
    totalHours: groupedCount(hours),
    totalMinutes: groupedCount(minutes),
    totalSeconds: groupedCount(seconds),
  };
}
