// The stopwatch and the countdown timer, driven by a clock the test moves by hand.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { fakeClock, navigateInPage } from "./harness/fakeClock";
import { settled } from "./harness/interaction";
import { browserPerFile } from "./harness/toolForms";

describe(`stopwatch and timer (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const clock = fakeClock(() => tests.browser);

  const display = () => form.textOf(".clock-display");
  const settledDisplay = (expected: string) => settled(display, expected);
  const captions = () =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace .clock-buttons button')].map((button) => button.textContent);");
  const displayLook = () =>
    form.execute<{ classes: string; colour: string; success: string; accent: string }>(
      `const display = document.querySelector('.tool-workspace .clock-display');
       const probe = document.createElement('span');
       document.body.append(probe);
       probe.style.color = 'var(--success)';
       const success = getComputedStyle(probe).color;
       probe.style.color = 'var(--accent-secondary)';
       const accent = getComputedStyle(probe).color;
       probe.remove();
       return { classes: display.className, colour: getComputedStyle(display).color, success, accent };`,
    );
  const barWidth = () =>
    form.execute<string>("return document.querySelector('.tool-workspace .clock-progress-fill').style.width;");
  const startDisabled = () =>
    form.execute<boolean>(
      "return [...document.querySelectorAll('.tool-workspace .clock-buttons button')].find((button) => button.textContent === 'Start').disabled;",
    );
  const pendingTimers = async () => (await clock.state()).pending;
  // The page starts its repeating timer in an effect after the new buttons are drawn: the clock moves
  // only once the timer is in place.
  const timerRunning = () => settled(pendingTimers, 1);
  const lapRows = () =>
    form.execute<string[][]>(
      "return [...document.querySelectorAll('.tool-workspace .clock-lap')].map((row) => [...row.children].map((cell) => cell.textContent));",
    );

  it("stopwatch: runs on the clock, stops and resumes, records laps and draws few rows of many", async () => {
    await form.openTool("/date-and-time/timer");
    await clock.install(Date.UTC(2026, 2, 8, 6, 59, 0));
    await navigateInPage(tests.browser, "/date-and-time/stopwatch");

    expect(await display()).toBe("00:00:00.00");
    expect(await captions()).toEqual(["Start", "Reset"]);
    await form.press("Start");
    expect(await settled(captions, ["Stop", "Lap", "Reset"])).toEqual(["Stop", "Lap", "Reset"]);
    await timerRunning();
    await clock.advance(1_500);
    expect(await settledDisplay("00:00:01.50")).toBe("00:00:01.50");
    const running = await displayLook();
    expect(running.classes).toContain("clock-running");
    expect(running.colour).toBe(running.accent);
    expect(await clock.state()).toMatchObject({ delays: [10], pending: 1 });

    await form.press("Stop");
    expect(await settled(captions, ["Resume", "Reset"])).toEqual(["Resume", "Reset"]);
    expect(await settled(pendingTimers, 0)).toBe(0);
    await clock.advance(5_000);
    expect(await display()).toBe("00:00:01.50");
    expect((await displayLook()).classes).not.toContain("clock-running");

    await form.press("Resume");
    await settled(captions, ["Stop", "Lap", "Reset"]);
    await timerRunning();
    await clock.advance(500);
    await settledDisplay("00:00:02.00");
    await form.press("Lap");
    await clock.advance(3_000);
    await settledDisplay("00:00:05.00");
    await form.press("Lap");
    const twoLaps = [
      ["Lap 1", "00:00:02.00"],
      ["Lap 2", "00:00:05.00", "+00:00:03.00"],
    ];
    expect(await settled(lapRows, twoLaps)).toEqual(twoLaps);
    expect(await form.sectionLabels()).toEqual(["Laps (2)"]);

    await form.press("Reset");
    expect(await settled(form.sectionLabels, [])).toEqual([]);
    expect(await display()).toBe("00:00:00.00");
    expect(await settled(pendingTimers, 0)).toBe(0);

    // A thousand laps: only the rows in the scrolling box are drawn, the newest in view.
    await form.press("Start");
    await settled(captions, ["Stop", "Lap", "Reset"]);
    await timerRunning();
    await clock.advance(60_000);
    await settledDisplay("00:01:00.00");
    await form.execute(
      `const lap = [...document.querySelectorAll('.tool-workspace .clock-buttons button')].find((button) => button.textContent === 'Lap');
       for (let count = 0; count < 1000; count++) lap.click();`,
    );
    expect(await settled(form.sectionLabels, ["Laps (1000)"])).toEqual(["Laps (1000)"]);
    const rows = await settled(async () => (await lapRows()).at(-1), ["Lap 1000", "00:01:00.00", "+00:00:00.00"]);
    expect(rows).toEqual(["Lap 1000", "00:01:00.00", "+00:00:00.00"]);
    expect((await lapRows()).length).toBeLessThan(30);
    const box = await form.execute<{ height: number; scrolled: boolean }>(
      `const box = document.querySelector('.tool-workspace .clock-laps');
       const last = [...box.querySelectorAll('.clock-lap')].at(-1).getBoundingClientRect();
       const frame = box.getBoundingClientRect();
       return { height: frame.height, scrolled: last.bottom <= frame.bottom + 1 && last.top >= frame.top };`,
    );
    expect(box.height).toBeLessThanOrEqual(302);
    expect(box.scrolled).toBe(true);
    // A tick keeps running the display with the list in place.
    await clock.advance(1_000);
    expect(await settledDisplay("00:01:01.00")).toBe("00:01:01.00");

    // Leaving the page cancels the repeating timer.
    await navigateInPage(tests.browser, "/date-and-time/timer");
    expect(await settled(pendingTimers, 0)).toBe(0);
  });

  it("timer: counts ticks down from the fields, pauses, resumes, ends and resets to the texts typed", async () => {
    await form.openTool("/date-and-time/stopwatch");
    await clock.install(Date.UTC(2026, 10, 1, 5, 30, 0));
    await navigateInPage(tests.browser, "/date-and-time/timer");

    expect(await form.sectionLabels()).toEqual(["Set Timer"]);
    expect([await form.fieldValue("Hours"), await form.fieldValue("Minutes"), await form.fieldValue("Seconds")]).toEqual(["0", "5", "0"]);
    await form.press("Start");
    expect(await settledDisplay("00:05:00")).toBe("00:05:00");
    expect(await captions()).toEqual(["Pause", "Reset"]);
    expect(await form.sectionLabels()).toEqual([]);
    await timerRunning();
    expect(await clock.state()).toMatchObject({ delays: [100], pending: 1 });
    const counting = await displayLook();
    expect(counting.colour).toBe(counting.accent);
    // 299.9 s left still reads five minutes: the seconds round up.
    await clock.advance(100);
    expect(await display()).toBe("00:05:00");
    await clock.advance(149_900);
    expect(await settledDisplay("00:02:30")).toBe("00:02:30");
    expect(await barWidth()).toBe("50%");

    await form.press("Pause");
    expect(await settled(captions, ["Resume", "Reset"])).toEqual(["Resume", "Reset"]);
    expect(await settled(pendingTimers, 0)).toBe(0);
    await clock.advance(60_000);
    expect(await display()).toBe("00:02:30");
    await form.press("Resume");
    await settled(captions, ["Pause", "Reset"]);
    await timerRunning();
    await clock.advance(30_000);
    expect(await settledDisplay("00:02:00")).toBe("00:02:00");

    await form.press("Reset");
    expect(await settled(form.sectionLabels, ["Set Timer"])).toEqual(["Set Timer"]);
    expect(await settled(pendingTimers, 0)).toBe(0);

    // Nothing to count leaves Start disabled; 90 seconds typed count down from 00:01:30.
    await form.setField("Minutes", "0");
    expect(await settled(startDisabled, true)).toBe(true);
    await form.setField("Seconds", "90");
    expect(await settled(startDisabled, false)).toBe(false);
    await form.press("Start");
    expect(await settledDisplay("00:01:30")).toBe("00:01:30");
    await form.press("Reset");
    await settled(form.sectionLabels, ["Set Timer"]);
    expect([await form.fieldValue("Hours"), await form.fieldValue("Minutes"), await form.fieldValue("Seconds")]).toEqual(["0", "0", "90"]);

    // The end: 1.1 s left reads 00:00:02; then 00:00:00 in the success colour, the message, an empty bar.
    await form.setField("Seconds", "2");
    await form.press("Start");
    await settledDisplay("00:00:02");
    await timerRunning();
    await clock.advance(900);
    expect(await settled(barWidth, "45%")).toBe("45%");
    expect(await display()).toBe("00:00:02");
    await clock.advance(1_100);
    expect(await settledDisplay("00:00:00")).toBe("00:00:00");
    const finished = await displayLook();
    expect(finished.classes).toContain("clock-finished");
    expect(finished.colour).toBe(finished.success);
    expect(await form.textOf(".clock-times-up")).toBe("⏰ Time's up!");
    expect(await barWidth()).toBe("0%");
    expect(await captions()).toEqual(["Start", "Reset"]);
    expect(await settled(pendingTimers, 0)).toBe(0);
    await form.press("Start");
    expect(await settled(() => form.textOf(".clock-times-up"), null)).toBeNull();
    expect(await display()).toBe("00:00:02");

    // Leaving the page mid-count cancels the repeating timer.
    await navigateInPage(tests.browser, "/date-and-time/stopwatch");
    expect(await settled(pendingTimers, 0)).toBe(0);
  });
});
