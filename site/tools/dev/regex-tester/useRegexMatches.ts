import { useEffect, useState } from "react";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { findMatchesInWorker } from "./regexTesterJob";
import { patternError, type RegexJob, type RegexMatch } from "./regexTester";

export type MatchOutcome =
  | { readonly status: "finished"; readonly job: RegexJob; readonly matches: readonly RegexMatch[] }
  | { readonly status: "stopped"; readonly job: RegexJob }
  | { readonly status: "failed"; readonly job: RegexJob; readonly message: string };

export interface RegexMatches {
  /** The compiler's message while the pattern or flags do not compile. */
  readonly error?: string;
  /** The outcome of the newest run that ended; undefined while there is nothing to run. */
  readonly outcome?: MatchOutcome;
  /** True once a run has gone on for a moment without ending, so quick runs show no working line. */
  readonly slow: boolean;
}

/** A run that has not ended after this long is shown as working. */
const SLOW_RUN_MS = 300;

function useDelayedFlag(flag: boolean, delayMs: number): boolean {
  const [delayed, setDelayed] = useState(false);
  useEffect(() => {
    if (!flag) {
      setDelayed(false);
      return;
    }
    const timer = setTimeout(() => setDelayed(true), delayMs);
    return () => clearTimeout(timer);
  }, [flag, delayMs]);
  return flag && delayed;
}

/**
 * Matches the pattern against the text in a worker, anew on every change; a newer change cancels a
 * run still under way, so only the outcome of the newest inputs is ever shown.
 */
export function useRegexMatches(job: RegexJob): RegexMatches {
  const { pattern, flags, text } = job;
  const error = pattern === "" ? undefined : patternError(pattern, flags);
  const runnable = pattern !== "" && error === undefined;
  const { running, start, stop } = useStoppableJob();
  const [outcome, setOutcome] = useState<MatchOutcome>();

  useEffect(() => {
    if (!runnable) {
      stop();
      setOutcome(undefined);
      return;
    }
    const current = { pattern, flags, text };
    void start(async (signal) => {
      try {
        const run = await findMatchesInWorker(current, signal);
        if (signal.aborted || run.status === "cancelled") return;
        setOutcome(
          run.status === "finished"
            ? { status: "finished", job: current, matches: run.result.matches }
            : { status: "stopped", job: current },
        );
      } catch (failure) {
        if (signal.aborted) return;
        setOutcome({ status: "failed", job: current, message: failure instanceof Error ? failure.message : String(failure) });
      }
    });
  }, [runnable, pattern, flags, text, start, stop]);

  const slow = useDelayedFlag(runnable && running, SLOW_RUN_MS);
  return { error, outcome: runnable ? outcome : undefined, slow };
}
