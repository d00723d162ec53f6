import { runWorkerJob, type JobOutcome } from "../kits/workerJob";
import type { FindAndReplaceJob, FindAndReplaceResult } from "./find-and-replace/findAndReplace";

export const REGEX_TIME_LIMIT_MS = 2000;

/** Find and Replace in a worker of its own, stopped after the time limit. */
export function findAndReplaceInWorker(
  job: FindAndReplaceJob,
  timeLimitMs = REGEX_TIME_LIMIT_MS,
): Promise<JobOutcome<FindAndReplaceResult>> {
  return runWorkerJob(
    () => new Worker(new URL("./regexJob.worker.ts", import.meta.url), { type: "module" }),
    job,
    { timeLimitMs },
  );
}
