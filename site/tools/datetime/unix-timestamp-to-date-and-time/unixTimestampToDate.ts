import { mediumDateText, todayLocal, weekdayName, weekdayOf } from "../../kits/localCalendar";
import { twelveHourClockText } from "../../kits/localClock";
import { parseLeadingInteger } from "../../kits/numbers";

export type TimestampUnit = "seconds" | "milliseconds";

/** The six readings of one instant. */
export interface TimestampReadings {
  /** "Tuesday, November 14, 2023 at 10:13:20 PM", local */
  readonly local: string;
  /** "Tue, 14 Nov 2023 22:13:20 GMT" */
  readonly utc: string;
  /** "2023-11-14T22:13:20.000Z", six-digit signed years outside 0 to 9999 */
  readonly iso: string;
  /** "November 14, 2023", local */
  readonly dateOnly: string;
  /** "10:13:20 PM", local */
  readonly timeOnly: string;
  /** "Tuesday", local */
  readonly dayOfWeek: string;
}

/** Dates reach 8.64 × 10^15 ms either side of 1970. */
const LARGEST_INSTANT = 8.64e15;

/**
 * The timestamp's leading integer in the unit, as milliseconds since 1970; undefined when the text
 * starts with no digits or the instant is beyond the range of dates.
 */
export function timestampMillis(text: string, unit: TimestampUnit): number | undefined {
  const value = parseLeadingInteger(text);
  if (value === undefined) return undefined;
  const millis = unit === "seconds" ? value * 1000 : value;
  return Math.abs(millis) <= LARGEST_INSTANT ? millis : undefined;
}

/** The instant read in the user's zone, in UTC and in ISO form. */
export function readingsOf(millis: number): TimestampReadings {
  const moment = new Date(millis);
  const date = todayLocal(moment);
  const time = { hours: moment.getHours(), minutes: moment.getMinutes(), seconds: moment.getSeconds() };
  const dayOfWeek = weekdayName(weekdayOf(date));
  const dateOnly = mediumDateText(date);
  return {
    local: `${dayOfWeek}, ${dateOnly} at ${twelveHourClockText(time, true)}`,
    utc: moment.toUTCString(),
    iso: moment.toISOString(),
    dateOnly,
    timeOnly: twelveHourClockText(time, false),
    dayOfWeek,
  };
}

/** The readings of the typed timestamp, or undefined when it gives no date. */
export function convertTimestamp(text: string, unit: TimestampUnit): TimestampReadings | undefined {
  const millis = timestampMillis(text, unit);
  return millis === undefined ? undefined : readingsOf(millis);
}
