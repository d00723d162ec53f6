import { useCallback, useEffect, useRef, useState } from "react";

export interface TimedDraw {
  /** True from `start` until the last beat has run. */
  readonly running: boolean;
  /**
   * Starts a draw unless one is running: `tick` runs on every beat but the last, `finish` on the last,
   * after which the timer is gone. Returns whether the draw started.
   */
  readonly start: (tick: () => void, finish: () => void) => boolean;
}

/**
 * A short animated draw: a repeating timer of `beatMs` that stops itself on beat number `beats`.
 * Leaving the page stops a running draw, so nothing is updated after the page has gone.
 */
export function useTimedDraw(beatMs: number, beats: number): TimedDraw {
  const [running, setRunning] = useState(false);
  // The timer itself marks a running draw, so a second press in the same frame cannot start another.
  const timer = useRef<ReturnType<typeof setInterval>>(undefined);

  useEffect(
    () => () => {
      clearInterval(timer.current);
      timer.current = undefined;
    },
    [],
  );

  const start = useCallback(
    (tick: () => void, finish: () => void) => {
      if (timer.current !== undefined) return false;
      let beat = 0;
      setRunning(true);
      timer.current = setInterval(() => {
        beat += 1;
        if (beat < beats) {
          tick();
          return;
        }
        clearInterval(timer.current);
        timer.current = undefined;
        finish();
        setRunning(false);
      }, beatMs);
      return true;
    },
    [beatMs, beats],
  );

  return { running, start };
}
