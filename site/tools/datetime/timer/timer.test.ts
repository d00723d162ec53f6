import { describe, expect, it } from "vitest";
import {
  DEFAULT_TIMER_FIELDS,
  INITIAL_TIMER,
  canStart,
  timerProgress,
  timerReducer,
  timerText,
  timerTotal,
  type TimerAction,
  type TimerState,
} from "./timer";

const apply = (state: TimerState, ...actions: TimerAction[]) => actions.reduce(timerReducer, state);
const ticks = (count: number): TimerAction[] => Array.from({ length: count }, () => ({ type: "tick" }));

describe("timerTotal", () => {
  it.each([
    [DEFAULT_TIMER_FIELDS, 300_000],
    [{ hours: "0", minutes: "0", seconds: "90" }, 90_000],
    [{ hours: "1", minutes: "2", seconds: "3" }, 3_723_000],
    [{ hours: "", minutes: "abc", seconds: "" }, 0],
    [{ hours: "1.9", minutes: " 2", seconds: "3s" }, 3_723_000],
    [{ hours: "1e20", minutes: "0", seconds: "0" }, 3_600_000],
    [{ hours: "150", minutes: "75", seconds: "0" }, 544_500_000],
    [{ hours: "0", minutes: "-5", seconds: "30" }, -270_000],
  ])("%o lasts %s ms", (fields, total) => {
    expect(timerTotal(fields)).toBe(total);
  });
});

describe("canStart", () => {
  it.each([
    [0, false],
    [-270_000, false],
    [1_000, true],
    [Number.MAX_SAFE_INTEGER, true],
    [timerTotal({ hours: "100000000000000000000", minutes: "0", seconds: "0" }), false],
    [timerTotal({ hours: "9".repeat(400), minutes: "0", seconds: "0" }), false],
  ])("with nothing left, a total of %s ms: %s", (total, startable) => {
    expect(canStart(INITIAL_TIMER, total)).toBe(startable);
  });

  it("resumes whatever is left, whatever the fields say, and never while running", () => {
    expect(canStart({ remaining: 500, running: false, finished: false }, 0)).toBe(true);
    expect(canStart({ remaining: 500, running: true, finished: false }, 1_000)).toBe(false);
  });
});

describe("timerReducer", () => {
  it("takes exactly 100 ms off per tick and ends on the tick that finds 100 ms or less", () => {
    const started = timerReducer(INITIAL_TIMER, { type: "start", total: 1_000 });
    expect(started).toEqual({ remaining: 1_000, running: true, finished: false });
    expect(apply(started, ...ticks(9))).toEqual({ remaining: 100, running: true, finished: false });
    expect(apply(started, ...ticks(10))).toEqual({ remaining: 0, running: false, finished: true });
    // Ticks that arrive after the end change nothing.
    expect(apply(started, ...ticks(25))).toEqual({ remaining: 0, running: false, finished: true });
    expect(apply({ remaining: 150, running: true, finished: false }, ...ticks(1))).toMatchObject({ remaining: 50, running: true });
    expect(apply({ remaining: 150, running: true, finished: false }, ...ticks(2))).toMatchObject({ remaining: 0, finished: true });
  });

  it("keeps the time left while paused and resumes from it", () => {
    const paused = apply(INITIAL_TIMER, { type: "start", total: 90_000 }, ...ticks(3), { type: "pause" }, ...ticks(5));
    expect(paused).toEqual({ remaining: 89_700, running: false, finished: false });
    expect(apply(paused, { type: "start", total: 5_000 }, ...ticks(1))).toEqual({ remaining: 89_600, running: true, finished: false });
  });

  it("starts a new countdown from the total once finished, and Reset clears it", () => {
    const finished = apply(INITIAL_TIMER, { type: "start", total: 1_000 }, ...ticks(10));
    expect(timerReducer(finished, { type: "start", total: 2_000 })).toEqual({ remaining: 2_000, running: true, finished: false });
    expect(timerReducer(finished, { type: "reset" })).toEqual(INITIAL_TIMER);
  });

  it("does not start with nothing to count", () => {
    expect(timerReducer(INITIAL_TIMER, { type: "start", total: 0 })).toBe(INITIAL_TIMER);
    expect(timerReducer(INITIAL_TIMER, { type: "start", total: -5_000 })).toBe(INITIAL_TIMER);
  });
});

describe("timerText", () => {
  it.each([
    [0, "00:00:00"],
    [1, "00:00:01"],
    [1_000, "00:00:01"],
    [1_050, "00:00:02"],
    [90_000, "00:01:30"],
    [299_900, "00:05:00"],
    [3_599_001, "01:00:00"],
    [100 * 3_600_000, "100:00:00"],
    [Number.MAX_SAFE_INTEGER, "2501999792:59:01"],
  ])("%s ms left reads %s", (remaining, text) => {
    expect(timerText(remaining)).toBe(text);
  });
});

describe("timerProgress", () => {
  it.each([
    [1_000, 1_000, 0],
    [1_000, 250, 75],
    [300_000, 150_000, 50],
    [1_000, 0, 0],
    [0, 0, 0],
  ])("total %s with %s left: %s %", (total, remaining, percent) => {
    expect(timerProgress(total, remaining)).toBe(percent);
  });
});
