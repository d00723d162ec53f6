import { startTransition, useDeferredValue, useEffect, useState } from "react";

/** From this many characters on, a live tool waits for a pause in typing before it recomputes. */
export const LONG_INPUT_LENGTH = 100_000;
export const TYPING_PAUSE_MS = 300;

/**
 * The text a live tool computes its result from. A short text is followed on every change, in a render
 * the next key can interrupt. A long one is followed once typing pauses, so that recomputing and drawing
 * a long result does not hold up the keys: meanwhile the result of the last pause stays.
 */
export function useLiveInput(input: string): string {
  const deferredInput = useDeferredValue(input);
  const isLong = deferredInput.length >= LONG_INPUT_LENGTH;
  const [pausedInput, setPausedInput] = useState("");
  // Forget a long text once the field is short again, so that a later long one never shows its result.
  if (!isLong && pausedInput !== "") setPausedInput("");

  useEffect(() => {
    if (!isLong) return;
    const timer = setTimeout(() => startTransition(() => setPausedInput(deferredInput)), TYPING_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [deferredInput, isLong]);

  return isLong ? pausedInput : deferredInput;
}
