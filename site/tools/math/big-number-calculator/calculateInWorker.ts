import { runWorkerJob } from "../../kits/workerJob";
import type { BigNumberJob } from "./bigNumberCalculator";

export type BigNumberAnswer = { readonly kind: "result"; readonly text: string } | { readonly kind: "tooLarge" };

/** Far beyond what any realistic input takes; a calculation still running then is given up. */
export const BIG_NUMBER_TIME_LIMIT_MS = 60_000;

export const STOPPED_MESSAGE = "Calculation stopped.";
export const TIME_LIMIT_MESSAGE = "Calculation stopped: it ran for more than 60 seconds. Try smaller numbers.";
export const TOO_LARGE_MESSAGE = "Error: The numbers are too large to calculate.";
export const FAILED_MESSAGE = "Error: The calculation failed.";

export type BigNumberOutcome =
  | { readonly status: "result"; readonly text: string }
  /** A failure that leaves the last result as it was. */
  | { readonly status: "failed"; readonly message: string };

/** Works the job out in a worker of its own, stopped by the signal or after the time limit. */
export async function calculateInWorker(job: BigNumberJob, signal: AbortSignal): Promise<BigNumberOutcome> {
  try {
    const run = await runWorkerJob<BigNumberJob, BigNumberAnswer>(
      () => new Worker(new URL("./bigNumber.worker.ts", import.meta.url), { type: "module" }),
      job,
      { timeLimitMs: BIG_NUMBER_TIME_LIMIT_MS, signal },
    );
    switch (run.status) {
      case "finished":
        return run.result.kind === "result"
          ? { status: "result", text: run.result.text }
          : { status: "failed", message: TOO_LARGE_MESSAGE };
      case "stopped":
        return { status: "failed", message: TIME_LIMIT_MESSAGE };
      case "cancelled":
        return { status: "failed", message: STOPPED_MESSAGE };
    }
  } catch {
    return { status: "failed", message: FAILED_MESSAGE };
  }
}
