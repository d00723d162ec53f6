import { useLayoutEffect, useState } from "react";

/**
 * Whole seconds counted by a one-second timer while `running` is on. The count starts again from 0 each
 * time `running` turns on and stays as it was when it turns off; the timer ends with the page.
 */
export function useElapsedSeconds(running: boolean): number {
  const [seconds, setSeconds] = useState(0);
  // Before paint, so a new recording never shows the last one's time for a frame.
  useLayoutEffect(() => {
    if (!running) return undefined;
    setSeconds(0);
    const timer = setInterval(() => setSeconds((count) => count + 1), 1000);
    return () => clearInterval(timer);
  }, [running]);
  return seconds;
}
