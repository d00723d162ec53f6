import { runWorkerJob, type JobOutcome } from "../../kits/workerJob";
import { PATTERN_TIME_LIMIT_MS, type RegexJob, type RegexRun } from "./regexTester";

/** Matches the pattern in a worker of its own, stopped after the time limit or when `signal` aborts. */
export function findMatchesInWorker(job: RegexJob, signal: AbortSignal): Promise<JobOutcome<RegexRun>> {
  return runWorkerJob(
    () => new Worker(new URL("./regexTester.worker.ts", import.meta.url), { type: "module" }),
    job,
    { timeLimitMs: PATTERN_TIME_LIMIT_MS, signal },
  );
}
