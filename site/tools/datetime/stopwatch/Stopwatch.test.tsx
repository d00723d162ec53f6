// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import Stopwatch from "./Stopwatch";

beforeEach(() => {
  vi.useFakeTimers({ now: new Date(2026, 2, 8, 1, 59, 0) });
  render(<Stopwatch />);
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const advance = (milliseconds: number) => act(() => vi.advanceTimersByTime(milliseconds));
const press = (caption: string) => fireEvent.click(screen.getByRole("button", { name: caption }));
const display = () => screen.getByRole("timer");
const buttonCaptions = () => screen.getAllByRole("button").map((button) => button.textContent);
const lapTexts = () => [...document.querySelectorAll(".clock-lap")].map((row) => [...row.children].map((cell) => cell.textContent));
const lapsHeading = () => screen.queryByRole("heading", { name: /^Laps/ })?.textContent ?? null;

it("runs, stops and resumes from the time shown, with one repeating timer only while running", () => {
  expect(display().textContent).toBe("00:00:00.00");
  expect(buttonCaptions()).toEqual(["Start", "Reset"]);
  expect(display().className).not.toContain("clock-running");

  press("Start");
  expect(buttonCaptions()).toEqual(["Stop", "Lap", "Reset"]);
  expect(display().className).toContain("clock-running");
  expect(vi.getTimerCount()).toBe(1);
  advance(1_500);
  expect(display().textContent).toBe("00:00:01.50");

  press("Stop");
  expect(vi.getTimerCount()).toBe(0);
  expect(buttonCaptions()).toEqual(["Resume", "Reset"]);
  advance(5_000);
  expect(display().textContent).toBe("00:00:01.50");

  press("Resume");
  advance(500);
  expect(display().textContent).toBe("00:00:02.00");
});

it("follows the monotonic clock: setting the system clock back does not move the display", () => {
  press("Start");
  advance(1_000);
  act(() => vi.setSystemTime(Date.now() - 3_600_000));
  advance(500);
  expect(display().textContent).toBe("00:00:01.50");
});

it("lists laps with the time since the previous one, and Reset clears them", () => {
  press("Start");
  advance(2_000);
  press("Lap");
  expect(lapsHeading()).toBe("Laps (1)");
  advance(3_000);
  press("Lap");
  expect(lapsHeading()).toBe("Laps (2)");
  expect(lapTexts()).toEqual([
    ["Lap 1", "00:00:02.00"],
    ["Lap 2", "00:00:05.00", "+00:00:03.00"],
  ]);

  press("Reset");
  expect(lapsHeading()).toBeNull();
  expect(display().textContent).toBe("00:00:00.00");
  expect(buttonCaptions()).toEqual(["Start", "Reset"]);
  expect(vi.getTimerCount()).toBe(0);
});

it("draws only the rows in view of a long laps list", () => {
  press("Start");
  const lapButton = screen.getByRole("button", { name: "Lap" });
  advance(5_000);
  for (let lap = 1; lap <= 100; lap++) fireEvent.click(lapButton);
  expect(lapsHeading()).toBe("Laps (100)");
  expect(lapTexts().length).toBeLessThan(30);

  const box = document.querySelector(".clock-laps")!;
  fireEvent.scroll(box, { target: { scrollTop: 100 * 40 - 300 } });
  const rows = lapTexts();
  expect(rows.length).toBeLessThan(30);
  expect(rows.at(-1)).toEqual(["Lap 100", "00:00:05.00", "+00:00:00.00"]);
});

it("cancels its timer when the page closes", () => {
  press("Start");
  expect(vi.getTimerCount()).toBe(1);
  cleanup();
  expect(vi.getTimerCount()).toBe(0);
});
