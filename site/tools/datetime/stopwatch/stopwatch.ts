import { twoDigits } from "../../kits/localCalendar";

/**
 * The stopwatch's state. Times are milliseconds on a monotonic clock (`performance.now()` in the page),
 * so a change of the system's wall clock never moves the display.
 */
export interface StopwatchState {
  /** The time shown. */
  readonly elapsed: number;
  readonly running: boolean;
  /** The clock reading at which `elapsed` was 0; meaningful while running. */
  readonly base: number;
  /** The elapsed values recorded by Lap, oldest first. */
  readonly laps: readonly number[];
}

export type StopwatchAction =
  | { readonly type: "start"; readonly now: number }
  | { readonly type: "tick"; readonly now: number }
  | { readonly type: "stop" }
  | { readonly type: "lap" }
  | { readonly type: "reset" };

export const INITIAL_STOPWATCH: StopwatchState = { elapsed: 0, running: false, base: 0, laps: [] };

/** Start and Resume continue from the time shown; every tick reads the clock afresh. */
export function stopwatchReducer(state: StopwatchState, action: StopwatchAction): StopwatchState {
  switch (action.type) {
    case "start":
      return state.running ? state : { ...state, running: true, base: action.now - state.elapsed };
    case "tick":
      return state.running ? { ...state, elapsed: action.now - state.base } : state;
    case "stop":
      return state.running ? { ...state, running: false } : state;
    case "lap":
      return state.running ? { ...state, laps: [...state.laps, state.elapsed] } : state;
    case "reset":
      return INITIAL_STOPWATCH;
  }
}

/** "00:01:05.42": hours, minutes, seconds and hundredths, each at least two digits; hours may grow. */
export function stopwatchText(milliseconds: number): string {
  const t = Math.max(0, milliseconds);
  const hours = Math.floor(t / 3_600_000);
  const minutes = Math.floor((t % 3_600_000) / 60_000);
  const seconds = Math.floor((t % 60_000) / 1000);
  const hundredths = Math.floor((t % 1000) / 10);
  return `${twoDigits(hours)}:${twoDigits(minutes)}:${twoDigits(seconds)}.${twoDigits(hundredths)}`;
}

export interface LapRow {
  /** From 1. */
  readonly number: number;
  readonly time: string;
  /** "+" and the time since the previous lap; absent for the first lap. */
  readonly split?: string;
}

/** The row of the lap at `index` in `laps`. */
export function lapRow(laps: readonly number[], index: number): LapRow {
  const time = stopwatchText(laps[index]!);
  if (index === 0) return { number: 1, time };
  return { number: index + 1, time, split: `+${stopwatchText(laps[index]! - laps[index - 1]!)}` };
}

export interface VisibleRows {
  /** Index of the first row drawn. */
  readonly first: number;
  /** One past the last row drawn. */
  readonly end: number;
}

/**
 * The rows of a list of `count` equal rows that a scrolling box of `viewportHeight` pixels shows at
 * `scrollTop`, with `overscan` more on either side so that scrolling never reveals a gap.
 */
export function visibleRows(
  count: number,
  { scrollTop, rowHeight, viewportHeight, overscan }: { scrollTop: number; rowHeight: number; viewportHeight: number; overscan: number },
): VisibleRows {
  const top = Math.max(0, Math.floor(scrollTop / rowHeight));
  const first = Math.min(count, Math.max(0, top - overscan));
  const end = Math.min(count, top + Math.ceil(viewportHeight / rowHeight) + 1 + overscan);
  return { first, end: Math.max(first, end) };
}
