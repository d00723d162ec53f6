import { formatFixed, parseFloating, shortestNumberText } from "../../kits/numbers";

/** "m:ss.s": minutes, then the seconds within the minute with one decimal ("1:15.3", "0:05.2"). */
export function timeText(seconds: number): string {
  const tenths = Math.round(Number(formatFixed(Math.max(0, seconds), 1)) * 10);
  const minutes = Math.floor(tenths / 600);
  return `${minutes}:${formatFixed((tenths % 600) / 10, 1).padStart(4, "0")}`;
}

/** The duration rounded to one decimal, the end offered first and the last end allowed. */
export function roundedDuration(duration: number): number {
  return Number(formatFixed(duration, 1));
}

export const defaultEndText = (duration: number) => shortestNumberText(roundedDuration(duration));

/** A time field read as seconds: an empty or invalid entry counts as 0. */
export const secondsOf = (text: string) => parseFloating(text) ?? 0;

/** The length of the range, never negative. */
export const selectedLength = (start: number, end: number) => Math.max(0, end - start);

export const durationLine = (duration: number) => `Duration: ${timeText(duration)} (${formatFixed(duration, 1)}s)`;

export function selectionLine(start: number, end: number): string {
  const length = selectedLength(start, end);
  return `Selected duration: ${timeText(length)} (${formatFixed(length, 1)}s)`;
}

/** Why the range cannot be cut, or undefined when it can; `duration` is undefined while unknown. */
export function trimRangeProblem(start: number, end: number, duration: number | undefined): string | undefined {
  if (start >= end) return "Start time must be less than end time.";
  if (start < 0 || (duration !== undefined && end > roundedDuration(duration))) return "Time range is out of bounds.";
  return undefined;
}
