import type { FindAndReplaceJob, FindAndReplaceResult } from "./find-and-replace/findAndReplace";

/** The part of a dedicated worker that a timed job uses. */
export interface JobWorker {
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  postMessage(message: unknown): void;
  terminate(): void;
}

export type TimedOutcome<Result> =
  | { readonly status: "finished"; readonly result: Result }
  /** The job ran past its time limit and its worker was terminated. */
  | { readonly status: "stopped" };

export const REGEX_TIME_LIMIT_MS = 2000;

/**
 * Posts one job to a fresh worker and waits for its one answer, terminating the worker when it answers,
 * fails or runs past the time limit. A worker that fails rejects the promise.
 */
export function runWithTimeLimit<Job, Result>(
  startWorker: () => JobWorker,
  job: Job,
  timeLimitMs: number,
): Promise<TimedOutcome<Result>> {
  return new Promise((resolve, reject) => {
    const worker = startWorker();
    const finish = () => {
      clearTimeout(timer);
      worker.onmessage = null;
      worker.onerror = null;
      worker.terminate();
    };
    const timer = setTimeout(() => {
      finish();
      resolve({ status: "stopped" });
    }, timeLimitMs);
    worker.onmessage = (event) => {
      finish();
      resolve({ status: "finished", result: event.data as Result });
    };
    worker.onerror = (event) => {
      finish();
      reject(new Error(`The worker failed: ${event.message}`));
    };
    worker.postMessage(job);
  });
}

/** Find and Replace in a worker of its own, stopped after the time limit. */
export function findAndReplaceInWorker(
  job: FindAndReplaceJob,
  timeLimitMs = REGEX_TIME_LIMIT_MS,
): Promise<TimedOutcome<FindAndReplaceResult>> {
  return runWithTimeLimit(
    () => new Worker(new URL("./regexJob.worker.ts", import.meta.url), { type: "module" }),
    job,
    timeLimitMs,
  );
}
