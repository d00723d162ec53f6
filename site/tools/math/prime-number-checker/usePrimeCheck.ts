import { useCallback, useRef, useState } from "react";
import { parseLeadingBigInt } from "../../kits/numbers";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { findFactorsInWorker, testPrimalityInWorker } from "./checkInWorker";
import { primeVerdict } from "./primeCheck";

/** A check still running past this is stopped. */
export const CHECK_TIME_LIMIT_MS = 20_000;

export const CHECK_STOPPED_MESSAGE = "Stopped before the check finished.";
export const CHECK_TIMED_OUT_MESSAGE = "The check took longer than 20 seconds and was stopped.";
export const FACTORS_STOPPED_NOTE = "Stopped before the factors were found.";
export const FACTORS_TIMED_OUT_NOTE = "The factors could not be found within 20 seconds.";

export interface PrimeCheckResult {
  readonly prime: boolean;
  /** "✓ 17 is Prime" or "✗ 12 is NOT Prime". */
  readonly verdict: string;
  /** "Factors: 2, 3, 4, 6", or the count of factors when they are too many to list. */
  readonly factorsLine?: string;
  /** Why the factors of a composite number are missing. */
  readonly note?: string;
}

export type CheckStage = "testing" | "factoring";

/**
 * The checker's state: the last result, the stage of a check in progress and its message. Primality is
 * decided first; the factors of a composite number follow, while its verdict already shows.
 */
export function usePrimeCheck() {
  const { running, start, stop } = useStoppableJob();
  const [result, setResult] = useState<PrimeCheckResult>();
  const [stage, setStage] = useState<CheckStage>("testing");
  const [message, setMessage] = useState<string>();
  const latestRun = useRef(0);

  const check = useCallback(
    (inputText: string) => {
      const run = ++latestRun.current;
      const current = () => run === latestRun.current;
      setMessage(undefined);
      const n = parseLeadingBigInt(inputText);
      if (n === undefined || n < 2n) {
        stop();
        setResult({ prime: false, verdict: primeVerdict(inputText, false) });
        return;
      }
      void start(async (signal) => {
        const deadline = Date.now() + CHECK_TIME_LIMIT_MS;
        try {
          setStage("testing");
          const primality = await testPrimalityInWorker(n, { timeLimitMs: CHECK_TIME_LIMIT_MS, signal });
          if (!current()) return;
          if (primality.status !== "finished") {
            setMessage(primality.status === "stopped" ? CHECK_TIMED_OUT_MESSAGE : CHECK_STOPPED_MESSAGE);
            return;
          }
          const verdict = primeVerdict(inputText, primality.result.prime);
          if (primality.result.prime) {
            setResult({ prime: true, verdict });
            return;
          }
          setResult({ prime: false, verdict });
          setStage("factoring");
          const factors = await findFactorsInWorker(n, { timeLimitMs: Math.max(0, deadline - Date.now()), signal });
          if (!current()) return;
          if (factors.status === "finished") setResult({ prime: false, verdict, factorsLine: factors.result.line });
          else setResult({ prime: false, verdict, note: factors.status === "stopped" ? FACTORS_TIMED_OUT_NOTE : FACTORS_STOPPED_NOTE });
        } catch (error) {
          if (current()) setMessage(`The check failed: ${error instanceof Error ? error.message : String(error)}`);
        }
      });
    },
    [start, stop],
  );

  return { check, stop, running, stage, result, message };
}
