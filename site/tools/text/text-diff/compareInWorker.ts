import { runWorkerJob } from "../../kits/workerJob";
import { TEXTS_TOO_LARGE_MESSAGE, type TextComparison } from "./textDiff";

export interface TextDiffJob {
  readonly original: string;
  readonly modified: string;
}

/** Far beyond what the largest allowed comparison takes; a comparison still running then is given up. */
export const COMPARISON_TIME_LIMIT_MS = 60_000;

/** Compares two texts in a worker of its own; one that runs past the time limit counts as too large. */
export async function compareInWorker(job: TextDiffJob): Promise<TextComparison> {
  const run = await runWorkerJob<TextDiffJob, TextComparison>(
    () => new Worker(new URL("./textDiff.worker.ts", import.meta.url), { type: "module" }),
    job,
    { timeLimitMs: COMPARISON_TIME_LIMIT_MS },
  );
  return run.status === "finished" ? run.result : { status: "tooLarge", message: TEXTS_TOO_LARGE_MESSAGE };
}
