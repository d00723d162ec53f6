import { runWorkerJob } from "../../kits/workerJob";
import { runDataJob, type DataJob } from "./dataJobs";
import { failed, messageOf, type ConversionOutcome } from "./outcome";

/** Inputs at least this long are converted in a worker, so the page keeps answering meanwhile. */
export const WORKER_INPUT_LENGTH = 200_000;
const TIME_LIMIT_MS = 120_000;

export const TOO_LONG_MESSAGE = "The conversion took too long and was stopped.";

/**
 * Runs a conversion: a short input at once on the page, a long one in a worker of its own. Undefined when
 * the signal aborts it (a "Stop" button, leaving the page).
 */
export async function runConversion(job: DataJob, signal: AbortSignal): Promise<ConversionOutcome | undefined> {
  if (job.input.length < WORKER_INPUT_LENGTH) {
    try {
      return runDataJob(job);
    } catch (error) {
      return failed(messageOf(error));
    }
  }
  try {
    const run = await runWorkerJob<DataJob, ConversionOutcome>(
      () => new Worker(new URL("./dataJob.worker.ts", import.meta.url), { type: "module" }),
      job,
      { timeLimitMs: TIME_LIMIT_MS, signal },
    );
    if (run.status === "cancelled") return undefined;
    return run.status === "finished" ? run.result : failed(TOO_LONG_MESSAGE);
  } catch (error) {
    return failed(messageOf(error));
  }
}
