import { twoDigits } from "../../kits/localCalendar";
import { parseLeadingInteger } from "../../kits/numbers";

export interface TimerFields {
  readonly hours: string;
  readonly minutes: string;
  readonly seconds: string;
}

export const DEFAULT_TIMER_FIELDS: TimerFields = { hours: "0", minutes: "5", seconds: "0" };

/** The period of the countdown's repeating timer, and what each of its ticks takes off. */
export const TIMER_TICK_MS = 100;

/**
 * The longest countdown: beyond this many milliseconds (about 285,000 years) a double no longer
 * counts down exactly in steps of 100.
 */
export const LONGEST_TIMER_MS = Number.MAX_SAFE_INTEGER;

export const TIMER_TOO_LONG_MESSAGE = "That is too long to count down.";

/**
 * The length the fields ask for, in milliseconds: each field's leading integer ("1.5" and "1e3" read as 1),
 * an empty or unreadable field counting as 0. Any integer is taken, beyond the fields' limits too.
 */
export function timerTotal({ hours, minutes, seconds }: TimerFields): number {
  const read = (text: string) => parseLeadingInteger(text) ?? 0;
  return (3600 * read(hours) + 60 * read(minutes) + read(seconds)) * 1000;
}

/** Whether a total can be counted down: above zero and not too long (a negative total leaves nothing to count). */
export function countableTotal(total: number): boolean {
  return total > 0 && total <= LONGEST_TIMER_MS;
}

export interface TimerState {
  /** Milliseconds left; 0 before the first start, after Reset and once the time is up. */
  readonly remaining: number;
  readonly running: boolean;
  /** The countdown has just ended. */
  readonly finished: boolean;
}

export type TimerAction =
  | { readonly type: "start"; readonly total: number }
  | { readonly type: "tick" }
  | { readonly type: "pause" }
  | { readonly type: "reset" };

export const INITIAL_TIMER: TimerState = { remaining: 0, running: false, finished: false };

/** Whether Start (or Resume) does anything. */
export function canStart(state: TimerState, total: number): boolean {
  return !state.running && (state.remaining > 0 || countableTotal(total));
}

/**
 * Start takes the total when nothing is left, else resumes. Every tick takes exactly 100 ms off,
 * however much time has really passed; a tick with 100 ms or less left ends the countdown.
 */
export function timerReducer(state: TimerState, action: TimerAction): TimerState {
  switch (action.type) {
    case "start":
      if (!canStart(state, action.total)) return state;
      return { remaining: state.remaining > 0 ? state.remaining : action.total, running: true, finished: false };
    case "tick":
      if (!state.running) return state;
      if (state.remaining <= TIMER_TICK_MS) return { remaining: 0, running: false, finished: true };
      return { ...state, remaining: state.remaining - TIMER_TICK_MS };
    case "pause":
      return state.running ? { ...state, running: false } : state;
    case "reset":
      return INITIAL_TIMER;
  }
}

/** The time left as "HH:MM:SS", whole seconds rounded up (1.05 s left reads "00:00:02"); hours may grow. */
export function timerText(remaining: number): string {
  const s = Math.ceil(Math.max(0, remaining) / 1000);
  const hours = Math.floor(s / 3600);
  const minutes = Math.floor((s % 3600) / 60);
  return `${twoDigits(hours)}:${twoDigits(minutes)}:${twoDigits(s % 60)}`;
}

/** The part of the countdown gone by, in percent; 0 when nothing is left (the bar is empty once the time is up). */
export function timerProgress(total: number, remaining: number): number {
  return remaining > 0 && total > 0 ? ((total - remaining) / total) * 100 : 0;
}
