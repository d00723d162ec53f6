// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { useTimedDraw } from "./useTimedDraw";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

const advance = (milliseconds: number) => act(() => vi.advanceTimersByTime(milliseconds));

it("ticks on every beat but the last, finishes on the last and lets go of its timer", () => {
  const { result } = renderHook(() => useTimedDraw(80, 15));
  const tick = vi.fn();
  const finish = vi.fn();
  let started = false;
  act(() => {
    started = result.current.start(tick, finish);
  });
  expect(started).toBe(true);
  expect(result.current.running).toBe(true);

  advance(79);
  expect(tick).not.toHaveBeenCalled();
  advance(1);
  expect(tick).toHaveBeenCalledTimes(1);
  advance(14 * 80 - 1);
  expect(tick).toHaveBeenCalledTimes(14);
  expect(finish).not.toHaveBeenCalled();
  expect(result.current.running).toBe(true);
  advance(1);
  expect(finish).toHaveBeenCalledTimes(1);
  expect(tick).toHaveBeenCalledTimes(14);
  expect(result.current.running).toBe(false);
  expect(vi.getTimerCount()).toBe(0);

  advance(1000);
  expect(tick).toHaveBeenCalledTimes(14);
  expect(finish).toHaveBeenCalledTimes(1);
});

it("refuses a second start while running, even within the same moment, and starts again once finished", () => {
  const { result } = renderHook(() => useTimedDraw(100, 15));
  const first = vi.fn();
  const second = vi.fn();
  let answers: boolean[] = [];
  act(() => {
    // Two presses before the page has drawn again.
    answers = [result.current.start(first, first), result.current.start(second, second)];
  });
  expect(answers).toEqual([true, false]);
  advance(700);
  expect(result.current.start(second, second)).toBe(false);
  advance(800);
  expect(first).toHaveBeenCalledTimes(15);
  expect(second).not.toHaveBeenCalled();

  act(() => {
    answers = [result.current.start(second, second)];
  });
  expect(answers).toEqual([true]);
  advance(1500);
  expect(second).toHaveBeenCalledTimes(15);
});

it("stops a running draw when the page is left", () => {
  const { result, unmount } = renderHook(() => useTimedDraw(80, 15));
  const tick = vi.fn();
  const finish = vi.fn();
  act(() => {
    result.current.start(tick, finish);
  });
  advance(240);
  unmount();
  expect(vi.getTimerCount()).toBe(0);
  advance(2000);
  expect(tick).toHaveBeenCalledTimes(3);
  expect(finish).not.toHaveBeenCalled();
});
