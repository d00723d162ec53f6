import { dateFieldText, parseDateField } from "../../kits/localCalendar";
import { localDateTimeMillis, nowLocal, parseTimeField, timeFieldText } from "../../kits/localClock";
import { unixSeconds } from "../timestamps/currentTimestamp";

export interface UnixTimestamp {
  readonly seconds: string;
  readonly milliseconds: string;
}

/**
 * The local date-time as a Unix timestamp. Undefined while the date or the time is empty or not real,
 * and for a date-time beyond the range of dates. A time that a change to summer time skips is read
 * with the offset before the change; a repeated time is its first occurrence.
 */
export function unixTimestampOf(dateText: string, timeText: string): UnixTimestamp | undefined {
  const date = parseDateField(dateText);
  const time = parseTimeField(timeText);
  if (date === undefined || time === undefined) return undefined;
  const millis = localDateTimeMillis({ date, time });
  if (!Number.isFinite(millis)) return undefined;
  return { seconds: String(unixSeconds(millis)), milliseconds: String(millis) };
}

/** The texts of the date and time fields for the user's date and time now, to the second. */
export function currentFieldTexts(now: Date = new Date()): { readonly dateText: string; readonly timeText: string } {
  const { date, time } = nowLocal(now);
  return { dateText: dateFieldText(date), timeText: timeFieldText(time) };
}
