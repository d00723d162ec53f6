// Calendar dates of the user's local calendar: read from date fields, compared, counted and written
// out. The arithmetic runs on day numbers, never on Date objects at midnight, so a count cannot be
// thrown off by a daylight-saving change or by "YYYY-MM-DD" being read as UTC.

/** A day of the proleptic Gregorian calendar, with no time of day and no time zone. */
export interface CalendarDate {
  readonly year: number;
  /** 1 to 12 */
  readonly month: number;
  /** 1 to the month's length */
  readonly day: number;
}

const MONTH_NAMES = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
] as const;

const WEEKDAY_NAMES = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"] as const;

export function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

/** The length of a month (1 to 12) of a year: 28 to 31. */
export function daysInMonth(year: number, month: number): number {
  if (month === 2) return isLeapYear(year) ? 29 : 28;
  return month === 4 || month === 6 || month === 9 || month === 11 ? 30 : 31;
}

/** A date field's value ("2024-03-02", years of four digits or more); undefined when empty or not a real date. */
export function parseDateField(text: string): CalendarDate | undefined {
  const match = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(text);
  if (match === null) return undefined;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (year < 1 || !Number.isSafeInteger(year) || month < 1 || month > 12) return undefined;
  if (day < 1 || day > daysInMonth(year, month)) return undefined;
  return { year, month, day };
}

/** The local calendar date of the given moment (the system clock's by default). */
export function todayLocal(now: Date = new Date()): CalendarDate {
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

/** Days from 1970-01-01 to the date, negative before it (the civil-from-days count of the Gregorian calendar). */
export function dayNumber({ year, month, day }: CalendarDate): number {
  const shiftedYear = month <= 2 ? year - 1 : year;
  const era = Math.floor(shiftedYear / 400);
  const yearOfEra = shiftedYear - era * 400;
  const dayOfYear = Math.floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + day - 1;
  const dayOfEra = yearOfEra * 365 + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100) + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

/** The date `dayCount` days after 1970-01-01 (before it when negative): the inverse of `dayNumber`. */
export function dateOfDayNumber(dayCount: number): CalendarDate {
  const shifted = dayCount + 719468;
  const era = Math.floor(shifted / 146097);
  const dayOfEra = shifted - era * 146097;
  const leapDaysBefore = Math.floor(dayOfEra / 1460) - Math.floor(dayOfEra / 36524) + Math.floor(dayOfEra / 146096);
  const yearOfEra = Math.floor((dayOfEra - leapDaysBefore) / 365);
  const dayOfYear = dayOfEra - (365 * yearOfEra + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100));
  const monthIndex = Math.floor((5 * dayOfYear + 2) / 153);
  const day = dayOfYear - Math.floor((153 * monthIndex + 2) / 5) + 1;
  const month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  return { year: yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day };
}

/** The date `days` calendar days later (earlier when negative). */
export function addDays(date: CalendarDate, days: number): CalendarDate {
  return dateOfDayNumber(dayNumber(date) + days);
}

/** The month `months` months after the date's month, carrying into the year. */
function shiftMonth({ year, month }: CalendarDate, months: number): { readonly year: number; readonly month: number } {
  const monthIndex = year * 12 + (month - 1) + months;
  return { year: Math.floor(monthIndex / 12), month: (((monthIndex % 12) + 12) % 12) + 1 };
}

/**
 * The same day number `months` months later (earlier when negative); a day the target month lacks runs
 * on into the next month: 31 January 2024 + 1 month is 2 March 2024.
 */
export function addMonthsRunningOn(date: CalendarDate, months: number): CalendarDate {
  const target = shiftMonth(date, months);
  return addDays({ ...target, day: 1 }, date.day - 1);
}

/**
 * The same day number `months` months later (earlier when negative), or the target month's last day when
 * it is shorter: 31 January 2024 + 1 month is 29 February 2024.
 */
export function addMonthsClamped(date: CalendarDate, months: number): CalendarDate {
  const target = shiftMonth(date, months);
  return { ...target, day: Math.min(date.day, daysInMonth(target.year, target.month)) };
}

/** A date field's text for the date: "2024-03-02" (at least four year digits). */
export function dateFieldText({ year, month, day }: CalendarDate): string {
  return `${String(year).padStart(4, "0")}-${twoDigits(month)}-${twoDigits(day)}`;
}

/** The number padded to two digits: 9 → "09". */
export function twoDigits(value: number): string {
  return String(value).padStart(2, "0");
}

/** Calendar days from `from` to `to`: positive when `to` is later, 0 for the same date. */
export function daysBetween(from: CalendarDate, to: CalendarDate): number {
  return dayNumber(to) - dayNumber(from);
}

/** Negative when `a` is earlier than `b`, 0 for the same date, positive when later. */
export function compareDates(a: CalendarDate, b: CalendarDate): number {
  return a.year - b.year || a.month - b.month || a.day - b.day;
}

/** The same month and day `years` later (earlier when negative); 29 February becomes 1 March in a common year. */
export function addYears(date: CalendarDate, years: number): CalendarDate {
  const year = date.year + years;
  if (date.month === 2 && date.day === 29 && !isLeapYear(year)) return { year, month: 3, day: 1 };
  return { year, month: date.month, day: date.day };
}

export interface YearsMonthsDays {
  readonly years: number;
  /** 0 to 11 */
  readonly months: number;
  readonly days: number;
  /** 12 × years + months */
  readonly totalMonths: number;
}

/**
 * Whole years, months and days from `from` to a date `to` that is not before it. The day counts
 * subtract; a negative day count borrows the length of the month before `to`'s month. When that still
 * leaves it negative (from the 30th or 31st of January to the 1st or 2nd of March, where February is
 * shorter), it borrows once more, January's 31 days: 31 January to 1 March 2023 is 0 months, 29 days,
 * as the first whole month only ends on 3 March (31 January + 1 month running on past February's end).
 */
export function yearsMonthsDaysBetween(from: CalendarDate, to: CalendarDate): YearsMonthsDays {
  let totalMonths = (to.year - from.year) * 12 + (to.month - from.month);
  let days = to.day - from.day;
  let borrowFrom = previousMonth(to);
  while (days < 0) {
    totalMonths -= 1;
    days += daysInMonth(borrowFrom.year, borrowFrom.month);
    borrowFrom = previousMonth(borrowFrom);
  }
  return { years: Math.floor(totalMonths / 12), months: totalMonths % 12, days, totalMonths };
}

function previousMonth({ year, month }: { readonly year: number; readonly month: number }) {
  return month === 1 ? { year: year - 1, month: 12 } : { year, month: month - 1 };
}

/** Weekday of the date: 0 for Sunday to 6 for Saturday. */
export function weekdayOf(date: CalendarDate): number {
  // 1970-01-01 was a Thursday.
  return (((dayNumber(date) + 4) % 7) + 7) % 7;
}

/** "March 2, 2024" */
export function mediumDateText(date: CalendarDate): string {
  return `${MONTH_NAMES[date.month - 1]} ${date.day}, ${date.year}`;
}

/** "Tuesday" for 2: the English name of a weekday counted from 0 for Sunday. */
export function weekdayName(weekday: number): string {
  return WEEKDAY_NAMES[weekday] ?? "";
}

/** "Saturday, March 2, 2024", in English whatever the user's locale. */
export function longDateText(date: CalendarDate): string {
  return `${weekdayName(weekdayOf(date))}, ${mediumDateText(date)}`;
}
