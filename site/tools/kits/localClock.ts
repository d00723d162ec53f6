// Times of day and local date-times, as time and date-and-time fields give them, and their English texts.

import { parseDateField, todayLocal, twoDigits, type CalendarDate } from "./localCalendar";

/** A wall-clock time: hours 0 to 23, minutes and seconds 0 to 59. */
export interface TimeOfDay {
  readonly hours: number;
  readonly minutes: number;
  readonly seconds: number;
}

/** A calendar date with a time of day, read as a wall-clock time of some zone. */
export interface LocalDateTime {
  readonly date: CalendarDate;
  readonly time: TimeOfDay;
}

const TIME_FIELD = /^(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,3})?)?$/;

/** A time field's value ("09:05", "09:05:30", "09:05:30.250"); undefined when empty or out of range. */
export function parseTimeField(text: string): TimeOfDay | undefined {
  const match = TIME_FIELD.exec(text);
  if (match === null) return undefined;
  const [hours, minutes, seconds] = [Number(match[1]), Number(match[2]), Number(match[3] ?? 0)];
  if (hours > 23 || minutes > 59 || seconds > 59) return undefined;
  return { hours, minutes, seconds };
}

/** A date-and-time field's value ("2024-03-15T14:30", seconds optional); undefined when empty or not real. */
export function parseDateTimeField(text: string): LocalDateTime | undefined {
  const [dateText, timeText, ...rest] = text.split("T");
  if (dateText === undefined || timeText === undefined || rest.length > 0) return undefined;
  const date = parseDateField(dateText);
  const time = parseTimeField(timeText);
  return date === undefined || time === undefined ? undefined : { date, time };
}

/** "09:05": two-digit hours and minutes. */
export function twentyFourHourText(hours: number, minutes: number): string {
  return `${twoDigits(hours)}:${twoDigits(minutes)}`;
}

/** The hour on the 12-hour clock: 1 to 12, midnight and noon being 12. */
function twelveHourOf(hours: number): number {
  return hours % 12 === 0 ? 12 : hours % 12;
}

/** "9:05 AM", "12:00 PM", "12:30 AM": the hour 1 to 12 without a leading zero. */
export function twelveHourText(hours: number, minutes: number): string {
  return `${twelveHourOf(hours)}:${twoDigits(minutes)} ${hours < 12 ? "AM" : "PM"}`;
}

/** The time on the 12-hour clock with seconds: "10:13:20 PM", or "02:30:00 PM" with a two-digit hour. */
export function twelveHourClockText({ hours, minutes, seconds }: TimeOfDay, twoDigitHour: boolean): string {
  const hourText = twoDigitHour ? twoDigits(twelveHourOf(hours)) : String(twelveHourOf(hours));
  return `${hourText}:${twoDigits(minutes)}:${twoDigits(seconds)} ${hours < 12 ? "AM" : "PM"}`;
}

/**
 * Milliseconds since 1970 at which the user's clock shows the date-time. A time that a change to
 * daylight-saving time skips is read with the offset before the change (02:30 becomes 03:30 summer
 * time); a repeated time is its first occurrence.
 */
export function localDateTimeMillis({ date, time }: LocalDateTime): number {
  const moment = new Date(2000, 0, 1, time.hours, time.minutes, time.seconds);
  // Set the year separately: the Date constructor reads years 0 to 99 as 1900 to 1999.
  moment.setFullYear(date.year, date.month - 1, date.day);
  return moment.getTime();
}

/** The user's date and time now, to the second. */
export function nowLocal(now: Date = new Date()): LocalDateTime {
  return {
    date: todayLocal(now),
    time: { hours: now.getHours(), minutes: now.getMinutes(), seconds: now.getSeconds() },
  };
}

/** "14:30:05": the text a time field with seconds takes. */
export function timeFieldText({ hours, minutes, seconds }: TimeOfDay): string {
  return `${twoDigits(hours)}:${twoDigits(minutes)}:${twoDigits(seconds)}`;
}
