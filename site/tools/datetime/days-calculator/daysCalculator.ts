import { compareDates, daysBetween, yearsMonthsDaysBetween, type CalendarDate } from "../../kits/localCalendar";
import { countOf, groupedCount, groupedCountOf } from "../../kits/numbers";
import { parseDateInRange } from "../dateShift/dateShift";

export type DaysMode = "between" | "fromToday";

export interface DaysInputs {
  readonly mode: DaysMode;
  readonly startText: string;
  readonly endText: string;
  /** The date of the "Days From Today" mode. */
  readonly targetText: string;
  readonly includeEndDate: boolean;
}

export interface DaysCount {
  /** "365 days", "1 day until that date", "0 days — that's today!" */
  readonly totalLine: string;
  /** "52 weeks, 1 day" */
  readonly weeksAndDays: string;
  /** "11 months, 30 days" */
  readonly monthsAndDays: string;
  readonly totalDays: string;
}

/**
 * The days between the mode's dates (today and the chosen date in the "Days From Today" mode), with the
 * end date counted too when asked; undefined while a date the mode needs is empty or unreadable.
 */
export function countDays(inputs: DaysInputs, today: CalendarDate): DaysCount | undefined {
  const between = inputs.mode === "between";
  const from = between ? parseDateInRange(inputs.startText) : today;
  const to = parseDateInRange(between ? inputs.endText : inputs.targetText);
  if (from === undefined || to === undefined) return undefined;

  const signedDays = daysBetween(from, to);
  const extraDay = inputs.includeEndDate ? 1 : 0;
  const total = Math.abs(signedDays) + extraDay;
  const [earlier, later] = compareDates(from, to) <= 0 ? [from, to] : [to, from];
  const { totalMonths, days } = yearsMonthsDaysBetween(earlier, later);

  return {
    totalLine: groupedCountOf(total, "day") + (between ? "" : fromTodaySuffix(signedDays)),
    weeksAndDays: `${countOf(Math.floor(total / 7), "week")}, ${countOf(total % 7, "day")}`,
    monthsAndDays: `${countOf(totalMonths, "month")}, ${countOf(days + extraDay, "day")}`,
    totalDays: groupedCount(total),
  };
}

function fromTodaySuffix(signedDays: number): string {
  if (signedDays > 0) return " until that date";
  if (signedDays < 0) return " since that date";
  return " — that's today!";
}
