import { useCallback, useEffect, useRef, useState } from "react";

export interface PdfActionFailure {
  /** Shown when the error carries no message of its own (or always, with `alwaysFallback`). */
  readonly fallback: string;
  /** Show the fallback even when the error has a message (Merge's one message for any failure). */
  readonly alwaysFallback?: boolean;
}

export interface PdfActionStatus {
  /** The last failure's message, shown in the red line above the action button. */
  readonly error: string | undefined;
  /** True while the action runs: its button is disabled and shows its working caption. */
  readonly busy: boolean;
  /** Runs the action unless one is running: clears the error first, shows the failure's message after. */
  readonly run: (action: () => Promise<void>, failure: PdfActionFailure) => Promise<void>;
  readonly showError: (message: string | undefined) => void;
}

/** The message a failed PDF action shows. */
export function failureMessage(error: unknown, { fallback, alwaysFallback = false }: PdfActionFailure): string {
  if (alwaysFallback) return fallback;
  return error instanceof Error && error.message.trim() !== "" ? error.message : fallback;
}

/** The status every PDF action shares: one error line and a busy button that always comes back. */
export function usePdfAction(): PdfActionStatus {
  const [error, setError] = useState<string>();
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (action: () => Promise<void>, failure: PdfActionFailure) => {
    if (running.current) return;
    running.current = true;
    setError(undefined);
    setBusy(true);
    try {
      await action();
    } catch (caught) {
      console.error("The PDF action failed:", caught);
      if (mounted.current) setError(failureMessage(caught, failure));
    } finally {
      running.current = false;
      if (mounted.current) setBusy(false);
    }
  }, []);

  return { error, busy, run, showError: setError };
}
