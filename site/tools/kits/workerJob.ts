/** The part of a dedicated worker that a one-answer job uses. */
export interface JobWorker {
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  postMessage(message: unknown, transfer?: Transferable[]): void;
  terminate(): void;
}

export type JobOutcome<Result> =
  | { readonly status: "finished"; readonly result: Result }
  /** The job ran past its time limit and its worker was terminated. */
  | { readonly status: "stopped" }
  /** The caller aborted the job (a "Stop" button, leaving the page) and its worker was terminated. */
  | { readonly status: "cancelled" };

export interface JobLimits {
  readonly timeLimitMs: number;
  readonly signal?: AbortSignal;
  /** Objects handed to the worker rather than copied (an ImageBitmap, a large buffer). */
  readonly transfer?: Transferable[];
}

/**
 * Posts one job to a fresh worker and waits for its one answer, terminating the worker when it answers,
 * fails, runs past the time limit or is aborted. A worker that fails rejects the promise.
 */
export function runWorkerJob<Job, Result>(
  startWorker: () => JobWorker,
  job: Job,
  { timeLimitMs, signal, transfer = [] }: JobLimits,
): Promise<JobOutcome<Result>> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) {
      resolve({ status: "cancelled" });
      return;
    }
    const worker = startWorker();
    const finish = () => {
      clearTimeout(timer);
      signal?.removeEventListener("abort", cancel);
      worker.onmessage = null;
      worker.onerror = null;
      worker.terminate();
    };
    const cancel = () => {
      finish();
      resolve({ status: "cancelled" });
    };
    const timer = setTimeout(() => {
      finish();
      resolve({ status: "stopped" });
    }, timeLimitMs);
    signal?.addEventListener("abort", cancel);
    worker.onmessage = (event) => {
      finish();
      resolve({ status: "finished", result: event.data as Result });
    };
    worker.onerror = (event) => {
      finish();
      reject(new Error(`The worker failed: ${event.message}`));
    };
    worker.postMessage(job, transfer);
  });
}
