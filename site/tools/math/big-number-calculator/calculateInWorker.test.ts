import { expect, it, vi } from "vitest";
import { runWorkerJob, type JobOutcome } from "../../kits/workerJob";
import {
  BIG_NUMBER_TIME_LIMIT_MS,
  calculateInWorker,
  FAILED_MESSAGE,
  STOPPED_MESSAGE,
  TIME_LIMIT_MESSAGE,
  TOO_LARGE_MESSAGE,
  type BigNumberAnswer,
} from "./calculateInWorker";

vi.mock("../../kits/workerJob", () => ({ runWorkerJob: vi.fn() }));

const job = { a: "1", b: "2", operation: "add" } as const;

it.each<[string, JobOutcome<BigNumberAnswer>, unknown]>([
  ["an answer", { status: "finished", result: { kind: "result", text: "3" } }, { status: "result", text: "3" }],
  ["an integer too large", { status: "finished", result: { kind: "tooLarge" } }, { status: "failed", message: TOO_LARGE_MESSAGE }],
  ["the time limit", { status: "stopped" }, { status: "failed", message: TIME_LIMIT_MESSAGE }],
  ["a stop", { status: "cancelled" }, { status: "failed", message: STOPPED_MESSAGE }],
])("turns %s into the page's outcome", async (_case, run, outcome) => {
  vi.mocked(runWorkerJob).mockResolvedValueOnce(run);
  const signal = new AbortController().signal;
  await expect(calculateInWorker(job, signal)).resolves.toEqual(outcome);
  expect(vi.mocked(runWorkerJob).mock.lastCall?.slice(1)).toEqual([job, { timeLimitMs: BIG_NUMBER_TIME_LIMIT_MS, signal }]);
});

it("reports a worker that fails", async () => {
  vi.mocked(runWorkerJob).mockRejectedValueOnce(new Error("The worker failed: boom"));
  await expect(calculateInWorker(job, new AbortController().signal)).resolves.toEqual({ status: "failed", message: FAILED_MESSAGE });
});
