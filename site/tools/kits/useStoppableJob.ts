import { useCallback, useEffect, useRef, useState } from "react";

/**
 * Runs one long job at a time for a page: `start` aborts any job still running and hands the new one an
 * abort signal; `stop` aborts it; leaving the page aborts it too. `running` is true from start to finish.
 */
export function useStoppableJob() {
  const controller = useRef<AbortController>(undefined);
  const [running, setRunning] = useState(false);

  useEffect(() => () => controller.current?.abort(), []);

  const start = useCallback(async (job: (signal: AbortSignal) => Promise<void>) => {
    controller.current?.abort();
    const own = new AbortController();
    controller.current = own;
    setRunning(true);
    try {
      await job(own.signal);
    } finally {
      if (controller.current === own) {
        controller.current = undefined;
        setRunning(false);
      }
    }
  }, []);

  const stop = useCallback(() => controller.current?.abort(), []);

  return { running, start, stop };
}
