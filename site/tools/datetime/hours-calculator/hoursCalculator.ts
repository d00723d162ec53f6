import { parseTimeField, twelveHourText, twentyFourHourText, type TimeOfDay } from "../../kits/localClock";
import { countOf, formatFixed, groupedCount, parseLeadingInteger } from "../../kits/numbers";
import type { ShiftOperation } from "../shiftOperation";

const MINUTES_PER_DAY = 1440;


export interface TimeShiftInputs {
  readonly startText: string;
  readonly operation: ShiftOperation;
  readonly hoursText: string;
  readonly minutesText: string;
}

export interface TimeShift {
  /** "00:30 (12:30 AM)" */
  readonly resultingTime: string;
  /** "⏭ Crosses midnight — 1 day later", "⏮ Goes back — 2 days earlier"; undefined on the same day. */
  readonly dayChange: string | undefined;
  /** "11:30 PM + 1h 0m = 12:30 AM" */
  readonly formula: string;
}

/** What a press gives: the shifted time, or none when the amount is too large to count exactly. */
export interface TimeShiftResult {
  readonly shift: TimeShift | undefined;
}

const minutesOfDay = (time: TimeOfDay) => time.hours * 60 + time.minutes;

/**
 * The start time moved by the hours and minutes (each its leading integer, 0 when empty or unreadable);
 * undefined (the press does nothing) while the start time is empty.
 */
export function shiftTime({ startText, operation, hoursText, minutesText }: TimeShiftInputs): TimeShiftResult | undefined {
  const start = parseTimeField(startText);
  if (start === undefined) return undefined;
  const sign = operation === "subtract" ? -1 : 1;
  const hours = parseLeadingInteger(hoursText) ?? 0;
  const minutes = parseLeadingInteger(minutesText) ?? 0;
  const total = minutesOfDay(start) + (hours * 60 + minutes) * sign;
  // Beyond exact integers the day count and the time of day would be guesses.
  if (!Number.isSafeInteger(total)) return { shift: undefined };

  const dayShift = Math.floor(total / MINUTES_PER_DAY);
  const minuteOfDay = total - dayShift * MINUTES_PER_DAY;
  const [resultHours, resultMinutes] = [Math.floor(minuteOfDay / 60), minuteOfDay % 60];
  const endText = twelveHourText(resultHours, resultMinutes);
  return {
    shift: {
      resultingTime: `${twentyFourHourText(resultHours, resultMinutes)} (${endText})`,
      dayChange:
        dayShift > 0
          ? `⏭ Crosses midnight — ${countOf(dayShift, "day")} later`
          : dayShift < 0
            ? `⏮ Goes back — ${countOf(-dayShift, "day")} earlier`
            : undefined,
      formula: `${twelveHourText(start.hours, start.minutes)} ${sign > 0 ? "+" : "−"} ${hoursText || "0"}h ${minutesText || "0"}m = ${endText}`,
    },
  };
}

export interface HoursBetweenInputs {
  readonly startText: string;
  readonly endText: string;
  readonly endOnNextDay: boolean;
}

export interface HoursBetween {
  /** "8 hours and 0 minutes" */
  readonly span: string;
  readonly totalMinutes: string;
  /** "8.00" */
  readonly decimalHours: string;
  /** "9:00 AM → 5:00 PM (next day) = 32h 0m" */
  readonly formula: string;
}

/**
 * The time from the start to the end; an end before the start is on the next day even without the box.
 * Undefined (the press does nothing) while either time is empty.
 */
export function hoursBetween({ startText, endText, endOnNextDay }: HoursBetweenInputs): HoursBetween | undefined {
  const start = parseTimeField(startText);
  const end = parseTimeField(endText);
  if (start === undefined || end === undefined) return undefined;
  let span = minutesOfDay(end) - minutesOfDay(start) + (endOnNextDay ? MINUTES_PER_DAY : 0);
  if (span < 0) span += MINUTES_PER_DAY;
  const [hours, minutes] = [Math.floor(span / 60), span % 60];
  return {
    span: `${countOf(hours, "hour")} and ${countOf(minutes, "minute")}`,
    totalMinutes: groupedCount(span),
    decimalHours: formatFixed(span / 60, 2),
    formula:
      `${twelveHourText(start.hours, start.minutes)} → ${twelveHourText(end.hours, end.minutes)}` +
      `${endOnNextDay ? " (next day)" : ""} = ${hours}h ${minutes}m`,
  };
}
