// Wall-clock times of named zones, from the platform's time-zone database.

import { dateFieldText, mediumDateText } from "../../kits/localCalendar";
import { parseDateTimeField, twelveHourClockText, twentyFourHourText, type LocalDateTime } from "../../kits/localClock";

export interface TimeZoneOption {
  readonly label: string;
  /** IANA zone name */
  readonly zone: string;
}

export const TIME_ZONES: readonly TimeZoneOption[] = [
  { label: "UTC", zone: "UTC" },
  { label: "GMT (London)", zone: "Europe/London" },
  { label: "EST (New York)", zone: "America/New_York" },
  { label: "CST (Chicago)", zone: "America/Chicago" },
  { label: "MST (Denver)", zone: "America/Denver" },
  { label: "PST (Los Angeles)", zone: "America/Los_Angeles" },
  { label: "AST (Halifax)", zone: "America/Halifax" },
  { label: "HST (Honolulu)", zone: "Pacific/Honolulu" },
  { label: "AKST (Anchorage)", zone: "America/Anchorage" },
  { label: "CET (Berlin)", zone: "Europe/Berlin" },
  { label: "EET (Helsinki)", zone: "Europe/Helsinki" },
  { label: "MSK (Moscow)", zone: "Europe/Moscow" },
  { label: "IST (Kolkata)", zone: "Asia/Kolkata" },
  { label: "CST (Shanghai)", zone: "Asia/Shanghai" },
  { label: "JST (Tokyo)", zone: "Asia/Tokyo" },
  { label: "KST (Seoul)", zone: "Asia/Seoul" },
  { label: "AEST (Sydney)", zone: "Australia/Sydney" },
  { label: "NZST (Auckland)", zone: "Pacific/Auckland" },
  { label: "GST (Dubai)", zone: "Asia/Dubai" },
  { label: "ICT (Bangkok)", zone: "Asia/Bangkok" },
  { label: "SGT (Singapore)", zone: "Asia/Singapore" },
  { label: "PKT (Karachi)", zone: "Asia/Karachi" },
  { label: "BRT (São Paulo)", zone: "America/Sao_Paulo" },
  { label: "CAT (Cairo)", zone: "Africa/Cairo" },
  { label: "WAT (Lagos)", zone: "Africa/Lagos" },
];

/** Dates reach 8.64 × 10^15 ms either side of 1970. */
const LARGEST_INSTANT = 8.64e15;
const DAY_MILLIS = 86_400_000;

function isInstant(millis: number): boolean {
  return Math.abs(millis) <= LARGEST_INSTANT;
}

// One formatter per zone and purpose; the zone is explicit, so they do not follow the user's zone.
const wallClockFormats = new Map<string, Intl.DateTimeFormat>();
const zoneNameFormats = new Map<string, Intl.DateTimeFormat>();

function cachedFormat(cache: Map<string, Intl.DateTimeFormat>, zone: string, options: Intl.DateTimeFormatOptions) {
  let format = cache.get(zone);
  if (format === undefined) {
    format = new Intl.DateTimeFormat("en-US", { ...options, timeZone: zone });
    cache.set(zone, format);
  }
  return format;
}

/** The date and time the zone's clocks show at the instant (milliseconds since 1970, within range). */
export function wallClockAt(instant: number, zone: string): LocalDateTime {
  const format = cachedFormat(wallClockFormats, zone, {
    era: "short",
    year: "numeric",
    month: "numeric",
    day: "numeric",
    hourCycle: "h23",
    hour: "numeric",
    minute: "numeric",
    second: "numeric",
  });
  const parts = format.formatToParts(instant);
  const part = (type: Intl.DateTimeFormatPartTypes) => Number(parts.find((each) => each.type === type)?.value);
  const yearOfEra = part("year");
  // The Gregorian calendar's 1 BC is the year 0.
  const year = parts.some((each) => each.type === "era" && each.value === "BC") ? 1 - yearOfEra : yearOfEra;
  return {
    date: { year, month: part("month"), day: part("day") },
    // Midnight is hour 0, even where a platform would write it as 24.
    time: { hours: part("hour") % 24, minutes: part("minute"), seconds: part("second") },
  };
}

/** The wall-clock reading as milliseconds since 1970 if it were a UTC time. */
function wallClockMillis({ date, time }: LocalDateTime): number {
  const moment = new Date(0);
  // Set separately: Date.UTC reads years 0 to 99 as 1900 to 1999.
  moment.setUTCFullYear(date.year, date.month - 1, date.day);
  moment.setUTCHours(time.hours, time.minutes, time.seconds, 0);
  return moment.getTime();
}

/** How far the zone's clocks are ahead of UTC at the instant, in milliseconds; the instant is kept within range. */
function offsetAt(instant: number, zone: string): number {
  const within = Math.min(LARGEST_INSTANT, Math.max(-LARGEST_INSTANT, instant));
  const wholeSecond = within - (((within % 1000) + 1000) % 1000);
  return wallClockMillis(wallClockAt(wholeSecond, zone)) - wholeSecond;
}

/**
 * The instant at which the zone's clocks show the wall-clock time; undefined when it is beyond the
 * range of dates. A time skipped by a change of offset (the hour lost to summer time) is read with
 * the offset before the change, so 02:30 on the night clocks go from 02:00 to 03:00 is 03:30 after it;
 * a time that happens twice (the hour repeated in autumn) is its first occurrence.
 */
export function instantOfWallClock(wallClock: LocalDateTime, zone: string): number | undefined {
  const wall = wallClockMillis(wallClock);
  if (!Number.isFinite(wall)) return undefined;
  // No zone changes its offset twice within a few days, so the offsets two days either side are the
  // ones in force before and after any change near the time.
  const before = offsetAt(wall - 2 * DAY_MILLIS, zone);
  const after = offsetAt(wall + 2 * DAY_MILLIS, zone);
  const offsets = [before, after, offsetAt(wall - before, zone), offsetAt(wall - after, zone)];
  const matches = offsets
    .map((offset) => wall - offset)
    .filter((instant) => isInstant(instant) && offsetAt(instant, zone) === wall - instant);
  if (matches.length > 0) return Math.min(...matches);
  const skippedReading = wall - before;
  return isInstant(skippedReading) ? skippedReading : undefined;
}

/** The zone's short English name at the instant: "UTC", "EDT", "GMT+1", "GMT+5:30". */
export function zoneShortName(instant: number, zone: string): string {
  const format = cachedFormat(zoneNameFormats, zone, { timeZoneName: "short" });
  return format.formatToParts(instant).find((part) => part.type === "timeZoneName")?.value ?? zone;
}

/** "March 15, 2024 at 10:30:00 AM EDT": the instant on the zone's clocks. */
export function zoneDateTimeText(instant: number, zone: string): string {
  const { date, time } = wallClockAt(instant, zone);
  return `${mediumDateText(date)} at ${twelveHourClockText(time, true)} ${zoneShortName(instant, zone)}`;
}

export interface ZoneConversion {
  /** The instant in the From zone. */
  readonly source: string;
  /** The same instant in the To zone. */
  readonly target: string;
}

/**
 * The date-and-time field's text read as a wall-clock time of the From zone (seconds 00), written in
 * both zones; undefined while the text is empty or not a real date-time, or beyond the range of dates.
 */
export function convertBetweenZones(dateTimeText: string, fromZone: string, toZone: string): ZoneConversion | undefined {
  const wallClock = parseDateTimeField(dateTimeText);
  if (wallClock === undefined) return undefined;
  const instant = instantOfWallClock({ date: wallClock.date, time: { ...wallClock.time, seconds: 0 } }, fromZone);
  if (instant === undefined) return undefined;
  return { source: zoneDateTimeText(instant, fromZone), target: zoneDateTimeText(instant, toZone) };
}

/** The date-and-time field's text for the UTC date and time of the moment, to the minute: "2024-03-15T14:30". */
export function utcMinuteFieldText(now: Date): string {
  const date = { year: now.getUTCFullYear(), month: now.getUTCMonth() + 1, day: now.getUTCDate() };
  return `${dateFieldText(date)}T${twentyFourHourText(now.getUTCHours(), now.getUTCMinutes())}`;
}
