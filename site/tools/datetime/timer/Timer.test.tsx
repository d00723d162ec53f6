// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import Timer from "./Timer";
import { TIMER_TOO_LONG_MESSAGE } from "./timer";

beforeEach(() => {
  vi.useFakeTimers();
  render(<Timer />);
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const advance = (milliseconds: number) => act(() => vi.advanceTimersByTime(milliseconds));
const button = (caption: string) => screen.getByRole<HTMLButtonElement>("button", { name: caption });
const press = (caption: string) => fireEvent.click(button(caption));
const field = (label: string) => screen.getByLabelText<HTMLInputElement>(label);
const type = (label: string, text: string) => fireEvent.change(field(label), { target: { value: text } });
const display = () => screen.queryByRole("timer");
const buttonCaptions = () => screen.getAllByRole("button").map((candidate) => candidate.textContent);
const barWidth = () => screen.getByRole("progressbar").querySelector<HTMLElement>(".clock-progress-fill")!.style.width;
const timesUp = () => screen.queryByText("⏰ Time's up!");

it("counts down the defaults from 00:05:00, rounding the seconds left up, and pauses, resumes and resets", () => {
  expect(screen.getByRole("heading").textContent).toBe("Set Timer");
  expect([field("Hours").value, field("Minutes").value, field("Seconds").value]).toEqual(["0", "5", "0"]);
  expect(buttonCaptions()).toEqual(["Start", "Reset"]);

  press("Start");
  expect(screen.queryByText("Set Timer")).toBeNull();
  expect(display()?.textContent).toBe("00:05:00");
  expect(display()?.className).toContain("clock-running");
  expect(buttonCaptions()).toEqual(["Pause", "Reset"]);
  expect(vi.getTimerCount()).toBe(1);
  advance(100);
  expect(display()?.textContent).toBe("00:05:00");
  advance(149_900);
  expect(display()?.textContent).toBe("00:02:30");
  expect(barWidth()).toBe("50%");

  press("Pause");
  expect(vi.getTimerCount()).toBe(0);
  advance(60_000);
  expect(display()?.textContent).toBe("00:02:30");
  expect(buttonCaptions()).toEqual(["Resume", "Reset"]);
  press("Resume");
  advance(30_000);
  expect(display()?.textContent).toBe("00:02:00");

  press("Reset");
  expect(vi.getTimerCount()).toBe(0);
  expect(display()).toBeNull();
  expect(field("Minutes").value).toBe("5");
});

it("reads 90 typed seconds as 00:01:30 and returns to the texts last typed", () => {
  type("Minutes", "0");
  type("Seconds", "90");
  press("Start");
  expect(display()?.textContent).toBe("00:01:30");
  press("Reset");
  expect([field("Hours").value, field("Minutes").value, field("Seconds").value]).toEqual(["0", "0", "90"]);
});

it("shows the end in the success colour with an empty bar, then starts afresh from the fields", () => {
  type("Minutes", "0");
  type("Seconds", "2");
  press("Start");
  advance(900);
  // 1.1 s left.
  expect(display()?.textContent).toBe("00:00:02");
  expect(barWidth()).toBe("45%");
  advance(1_000);
  expect(display()?.textContent).toBe("00:00:01");
  expect(timesUp()).toBeNull();
  advance(100);
  expect(display()?.textContent).toBe("00:00:00");
  expect(display()?.className).toContain("clock-finished");
  expect(timesUp()).not.toBeNull();
  expect(barWidth()).toBe("0%");
  expect(buttonCaptions()).toEqual(["Start", "Reset"]);
  expect(vi.getTimerCount()).toBe(0);

  press("Start");
  expect(timesUp()).toBeNull();
  expect(display()?.textContent).toBe("00:00:02");
});

it("leaves Start disabled with nothing to count, and says so when the time is too long", () => {
  type("Minutes", "0");
  expect(button("Start").disabled).toBe(true);
  type("Minutes", "-5");
  type("Seconds", "30");
  expect(button("Start").disabled).toBe(true);
  press("Start");
  expect(display()).toBeNull();

  type("Minutes", "0");
  type("Hours", "100000000000000000000");
  expect(screen.getByRole("alert").textContent).toBe(TIMER_TOO_LONG_MESSAGE);
  expect(button("Start").disabled).toBe(true);

  // The leading integer of "1e20" is 1.
  type("Hours", "1e20");
  expect(screen.queryByRole("alert")).toBeNull();
  press("Start");
  expect(display()?.textContent).toBe("01:00:30");
});

it("cancels its timer when the page closes", () => {
  press("Start");
  expect(vi.getTimerCount()).toBe(1);
  cleanup();
  expect(vi.getTimerCount()).toBe(0);
});
