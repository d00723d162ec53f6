import { useState } from "react";
import { failureMessage } from "./canvasWork";

/**
 * One image action at a time for a page: `run` clears the last error, marks the page as working (with
 * the action's kind, for pages with several buttons) and turns a failure into the page's error line.
 */
export function useImageAction<Kind extends string = "work">() {
  const [working, setWorking] = useState<Kind>();
  const [error, setError] = useState<string>();

  const run = async (action: () => Promise<void>, kind = "work" as Kind) => {
    setWorking(kind);
    setError(undefined);
    try {
      await action();
    } catch (failure) {
      setError(failureMessage(failure));
    } finally {
      setWorking(undefined);
    }
  };

  return { working, error, setError, run };
}
