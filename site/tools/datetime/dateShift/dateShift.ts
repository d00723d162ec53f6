// Moving a calendar date by days, weeks, months or years, and the range of dates the date pages show.

import {
  addDays,
  addMonthsRunningOn,
  addYears,
  longDateText,
  parseDateField,
  type CalendarDate,
} from "../../kits/localCalendar";
import { parseLeadingInteger } from "../../kits/numbers";

/**
 * The last year a date field takes and the clock can place a moment in. The long date could be written
 * for any year, but a result the user could not type back into a date field is no use to them.
 */
export const LATEST_YEAR = 275760;

/** Whether the date lies in years 1 to 275760 (false for a date whose parts are not finite). */
export function isWithinYearRange(date: CalendarDate): boolean {
  return date.year >= 1 && date.year <= LATEST_YEAR;
}

/** A date field's value within years 1 to 275760; undefined when empty, not a real date or beyond that range. */
export function parseDateInRange(text: string): CalendarDate | undefined {
  const date = parseDateField(text);
  return date !== undefined && isWithinYearRange(date) ? date : undefined;
}

export type DateUnit = "days" | "weeks" | "months" | "years";

/** +1 adds the amount, −1 subtracts it. */
export type ShiftDirection = 1 | -1;

/** The date `amount` units later (earlier when negative); a day a target month lacks runs on into the next. */
export function shiftDate(start: CalendarDate, amount: number, unit: DateUnit): CalendarDate {
  switch (unit) {
    case "days":
      return addDays(start, amount);
    case "weeks":
      return addDays(start, amount * 7);
    case "months":
      return addMonthsRunningOn(start, amount);
    case "years":
      return addYears(start, amount);
  }
}

/** What a press of "Calculate" gives: the resulting long date, or none when it falls outside years 1 to 275760. */
export interface DateShiftResult {
  /** "Saturday, March 2, 2024"; undefined when the result is out of range. */
  readonly resultingDate: string | undefined;
}

/**
 * The start date moved by the amount in the direction; undefined (the press does nothing) while the start
 * date is empty or unreadable. The amount is its leading integer, 0 when empty or unreadable; a negative
 * amount reverses the direction.
 */
export function calculateDateShift(
  startText: string,
  amountText: string,
  unit: DateUnit,
  direction: ShiftDirection,
): DateShiftResult | undefined {
  const start = parseDateInRange(startText);
  if (start === undefined) return undefined;
  const amount = (parseLeadingInteger(amountText) ?? 0) * direction;
  // Amounts beyond exact integers (or Infinity from thousands of digits) land far outside the range anyway.
  const result = Number.isSafeInteger(amount) ? shiftDate(start, amount, unit) : undefined;
  return { resultingDate: result !== undefined && isWithinYearRange(result) ? longDateText(result) : undefined };
}
