import { useEffect, useLayoutEffect, useRef } from "react";

/**
 * Calls `onTick` every `periodMs` milliseconds while `active` is on: one repeating timer, started when
 * `active` turns on and cancelled when it turns off or the component goes away. The latest `onTick`
 * is the one called.
 */
export function useRepeatingTimer(active: boolean, periodMs: number, onTick: () => void): void {
  const tick = useRef(onTick);
  useLayoutEffect(() => {
    tick.current = onTick;
  });
  useEffect(() => {
    if (!active) return undefined;
    const timer = setInterval(() => tick.current(), periodMs);
    return () => clearInterval(timer);
  }, [active, periodMs]);
}
