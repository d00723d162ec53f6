import { describe, expect, it } from "vitest";
import { INITIAL_STOPWATCH, lapRow, stopwatchReducer, stopwatchText, visibleRows, type StopwatchAction } from "./stopwatch";

const run = (...actions: StopwatchAction[]) => actions.reduce(stopwatchReducer, INITIAL_STOPWATCH);

describe("stopwatchText", () => {
  it.each([
    [0, "00:00:00.00"],
    [65_420, "00:01:05.42"],
    [1_500, "00:00:01.50"],
    [9.99, "00:00:00.00"],
    [1_234.567, "00:00:01.23"],
    [3_599_999, "00:59:59.99"],
    [3_600_000, "01:00:00.00"],
    [100 * 3_600_000 + 61_010, "100:01:01.01"],
    [12_345 * 3_600_000, "12345:00:00.00"],
  ])("%s ms reads %s", (milliseconds, text) => {
    expect(stopwatchText(milliseconds)).toBe(text);
  });
});

describe("stopwatchReducer", () => {
  it("reads the clock on each tick, however irregular the ticks, and keeps the time while stopped", () => {
    const stopped = run(
      { type: "start", now: 1_000 },
      { type: "tick", now: 1_010 },
      { type: "tick", now: 2_500 },
      { type: "stop" },
      { type: "tick", now: 9_000 },
    );
    expect(stopped).toMatchObject({ elapsed: 1_500, running: false });

    const resumed = [
      { type: "start", now: 10_000 },
      { type: "tick", now: 10_500 },
    ] satisfies StopwatchAction[];
    expect(resumed.reduce(stopwatchReducer, stopped)).toMatchObject({ elapsed: 2_000, running: true, base: 8_500 });
  });

  it("ignores a second start while running", () => {
    const state = run({ type: "start", now: 1_000 }, { type: "tick", now: 1_400 }, { type: "start", now: 1_400 }, { type: "tick", now: 2_000 });
    expect(state.elapsed).toBe(1_000);
  });

  it("records laps only while running, and Reset forgets everything", () => {
    const state = run(
      { type: "start", now: 0 },
      { type: "tick", now: 2_000 },
      { type: "lap" },
      { type: "tick", now: 5_000 },
      { type: "lap" },
      { type: "stop" },
      { type: "lap" },
    );
    expect(state.laps).toEqual([2_000, 5_000]);
    expect(stopwatchReducer(state, { type: "reset" })).toEqual(INITIAL_STOPWATCH);
  });
});

describe("lapRow", () => {
  it("gives the time of each lap and, from the second on, the time since the one before", () => {
    const laps = [2_000, 5_000, 5_000, 3_725_010];
    expect(laps.map((_, index) => lapRow(laps, index))).toEqual([
      { number: 1, time: "00:00:02.00" },
      { number: 2, time: "00:00:05.00", split: "+00:00:03.00" },
      { number: 3, time: "00:00:05.00", split: "+00:00:00.00" },
      { number: 4, time: "01:02:05.01", split: "+01:02:00.01" },
    ]);
  });
});

describe("visibleRows", () => {
  const box = { rowHeight: 40, viewportHeight: 300, overscan: 4 };
  it.each([
    [0, 0, { first: 0, end: 0 }],
    [5, 0, { first: 0, end: 5 }],
    [10_000, 0, { first: 0, end: 13 }],
    [10_000, 40 * 5_000 + 15, { first: 4_996, end: 5_013 }],
    [10_000, 40 * 10_000 - 300, { first: 9_988, end: 10_000 }],
    // A scroll position left over from a longer list.
    [3, 40 * 500, { first: 3, end: 3 }],
  ])("%s rows scrolled to %s px draw %o", (count, scrollTop, rows) => {
    expect(visibleRows(count, { ...box, scrollTop })).toEqual(rows);
  });
});
