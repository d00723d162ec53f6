// A clock the test moves by hand, for pages that tick: Date, Date.now, performance.now, setInterval and
// clearInterval in the page answer to it, so a countdown or a once-a-second line is checked at exact
// times without waiting. setTimeout stays real (the page's framework schedules its work with it).
//
// A page that starts its timer when it mounts has to mount after the clock is in place: open any page,
// install the clock, then move to the page under test with `navigateInPage`, which changes the route in
// the same document as a link would.

import type { Browser } from "./engines";

const installScript = `
  const startMillis = arguments[0];
  const RealDate = window.__realDate ?? Date;
  window.__realDate = RealDate;
  const realClearInterval = window.__realClearInterval ?? window.clearInterval.bind(window);
  window.__realClearInterval = realClearInterval;
  // A whole number, so that differences of fake readings are exact (1500, never 1499.9999999998).
  const performanceBase = Math.ceil(performance.now());
  const timers = new Map();
  let nextId = 1_000_000;
  const clock = {
    now: startMillis,
    /** Delays of the repeating timers started since the clock was installed. */
    delays: [],
    pending: () => timers.size,
    advance(milliseconds) {
      const end = clock.now + milliseconds;
      for (;;) {
        let next;
        for (const timer of timers.values()) if (timer.due <= end && (next === undefined || timer.due < next.due)) next = timer;
        if (next === undefined) break;
        clock.now = next.due;
        next.due += next.delay;
        next.callback();
      }
      clock.now = end;
    },
  };
  class FakeDate extends RealDate {
    constructor(...values) {
      if (values.length === 0) super(clock.now);
      else super(...values);
    }
    static now() {
      return clock.now;
    }
  }
  window.Date = FakeDate;
  performance.now = () => performanceBase + (clock.now - startMillis);
  window.setInterval = (callback, delay = 0, ...values) => {
    const id = nextId++;
    clock.delays.push(delay);
    const interval = Math.max(1, Number(delay) || 0);
    timers.set(id, { callback: () => callback(...values), delay: interval, due: clock.now + interval });
    return id;
  };
  window.clearInterval = (id) => {
    if (!timers.delete(id)) realClearInterval(id);
  };
  window.__clock = clock;`;

export interface FakeClockState {
  /** The fake time, in milliseconds since 1970. */
  readonly now: number;
  /** The delays of every repeating timer started since the clock was installed. */
  readonly delays: number[];
  /** Repeating timers running now. */
  readonly pending: number;
}

export function fakeClock(browser: () => Browser) {
  const execute = <T>(script: string, ...values: unknown[]) => browser().session.execute<T>(script, ...values);
  return {
    /** Puts the clock in place in the current document, reading `startMillis` (since 1970). */
    install: (startMillis: number) => execute<void>(installScript, startMillis),

    /** Moves the clock on, firing every repeating timer that falls due, in order. */
    advance: (milliseconds: number) => execute<void>("window.__clock.advance(arguments[0]);", milliseconds),

    state: () =>
      execute<FakeClockState>("return { now: window.__clock.now, delays: window.__clock.delays, pending: window.__clock.pending() };"),
  };
}

/**
 * Moves to another route inside the same document, as a link would (the clock and anything else put
 * in the page stays), and waits until the tool's workspace has loaded.
 */
export async function navigateInPage(browser: Browser, route: string): Promise<void> {
  const previousHeading = await browser.session.execute<string>("return document.querySelector('h1')?.textContent ?? '';");
  await browser.session.execute(
    `history.pushState({ usr: null, key: 'e2e', idx: (history.state?.idx ?? 0) + 1 }, '', arguments[0]);
     window.dispatchEvent(new PopStateEvent('popstate', { state: history.state }));`,
    route,
  );
  const path = new URL(route, "http://localhost").pathname;
  await browser.session.waitFor<boolean>(
    `const heading = document.querySelector('h1')?.textContent;
     return (location.pathname === ${JSON.stringify(path)} &&
       heading !== undefined && heading !== ${JSON.stringify(previousHeading)} &&
       document.querySelector('.tool-workspace') !== null &&
       document.querySelector('.tool-workspace[aria-busy="true"]') === null) || null;`,
    { what: `the page ${route} in the same document` },
  );
}
