import {
  addMonthsClamped,
  compareDates,
  longDateText,
  mediumDateText,
  yearsMonthsDaysBetween,
} from "../../kits/localCalendar";
import { countOf, parseLeadingInteger } from "../../kits/numbers";
import { isWithinYearRange, parseDateInRange } from "../dateShift/dateShift";
import type { ShiftOperation } from "../shiftOperation";

export interface MonthsBetween {
  /** "14 months and 5 days", "1 month" */
  readonly span: string;
  /** "14" */
  readonly totalMonths: string;
  /** "1 year, 2 months", "2 months" */
  readonly yearsAndMonths: string;
  /** "5 days" */
  readonly remainingDays: string;
}

/** Whole months and days between two dates in either order; undefined (the press does nothing) while either is unreadable. */
export function monthsBetween(startText: string, endText: string): MonthsBetween | undefined {
  const start = parseDateInRange(startText);
  const end = parseDateInRange(endText);
  if (start === undefined || end === undefined) return undefined;
  const [earlier, later] = compareDates(start, end) <= 0 ? [start, end] : [end, start];
  const { years, months, days, totalMonths } = yearsMonthsDaysBetween(earlier, later);
  return {
    span: countOf(totalMonths, "month") + (days > 0 ? ` and ${countOf(days, "day")}` : ""),
    totalMonths: String(totalMonths),
    yearsAndMonths: (years > 0 ? `${countOf(years, "year")}, ` : "") + countOf(months, "month"),
    remainingDays: countOf(days, "day"),
  };
}


export interface MonthShiftResult {
  /** "Thursday, February 29, 2024"; undefined when the result falls outside years 1 to 275760. */
  readonly resultingDate: string | undefined;
  /** "January 31, 2024 + 1 month = Thursday, February 29, 2024" */
  readonly formula: string | undefined;
}

/**
 * The date moved by whole months, the day number kept or clamped to the target month's last day;
 * undefined (the press does nothing) while the date is unreadable or the months text has no leading integer.
 */
export function shiftMonths(startText: string, operation: ShiftOperation, monthsText: string): MonthShiftResult | undefined {
  const start = parseDateInRange(startText);
  const months = parseLeadingInteger(monthsText);
  if (start === undefined || months === undefined) return undefined;
  const signed = operation === "subtract" ? -months : months;
  const result = Number.isSafeInteger(signed) ? addMonthsClamped(start, signed) : undefined;
  if (result === undefined || !isWithinYearRange(result)) return { resultingDate: undefined, formula: undefined };
  const resultingDate = longDateText(result);
  const sign = operation === "subtract" ? "−" : "+";
  const noun = months === 1 ? "month" : "months";
  return { resultingDate, formula: `${mediumDateText(start)} ${sign} ${monthsText} ${noun} = ${resultingDate}` };
}
