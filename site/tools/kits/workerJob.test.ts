import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { runWorkerJob, type JobWorker } from "./workerJob";

class FakeWorker implements JobWorker {
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  posted: unknown[] = [];
  terminated = false;
  postMessage(message: unknown) {
    this.posted.push(message);
  }
  terminate() {
    this.terminated = true;
  }
  answer(data: unknown) {
    this.onmessage?.({ data } as MessageEvent);
  }
}

describe("runWorkerJob", () => {
  let worker: FakeWorker;
  beforeEach(() => {
    vi.useFakeTimers();
    worker = new FakeWorker();
  });
  afterEach(() => vi.useRealTimers());

  it("posts the job and resolves with the worker's answer, then terminates it", async () => {
    const outcome = runWorkerJob(() => worker, { find: "a" }, { timeLimitMs: 2000 });
    expect(worker.posted).toEqual([{ find: "a" }]);
    vi.advanceTimersByTime(1999);
    worker.answer({ count: 1 });
    await expect(outcome).resolves.toEqual({ status: "finished", result: { count: 1 } });
    expect(worker.terminated).toBe(true);
  });

  it("stops a worker that runs past the time limit and ignores a late answer", async () => {
    const outcome = runWorkerJob(() => worker, {}, { timeLimitMs: 2000 });
    vi.advanceTimersByTime(2000);
    worker.answer({ count: 1 });
    await expect(outcome).resolves.toEqual({ status: "stopped" });
    expect(worker.terminated).toBe(true);
  });

  it("rejects when the worker fails, and when none can be started", async () => {
    const outcome = runWorkerJob(() => worker, {}, { timeLimitMs: 2000 });
    worker.onerror?.({ message: "script not found" } as ErrorEvent);
    await expect(outcome).rejects.toThrow("script not found");
    expect(worker.terminated).toBe(true);
    expect(vi.getTimerCount()).toBe(0);

    const noWorker = () => {
      throw new Error("Workers are not supported");
    };
    await expect(runWorkerJob(noWorker, {}, { timeLimitMs: 2000 })).rejects.toThrow("not supported");
  });

  it("cancels the job when its signal aborts, before or while it runs", async () => {
    const controller = new AbortController();
    const outcome = runWorkerJob(() => worker, {}, { timeLimitMs: 2000, signal: controller.signal });
    controller.abort();
    worker.answer({ count: 1 });
    await expect(outcome).resolves.toEqual({ status: "cancelled" });
    expect(worker.terminated).toBe(true);
    expect(vi.getTimerCount()).toBe(0);

    const started = vi.fn(() => new FakeWorker());
    await expect(runWorkerJob(started, {}, { timeLimitMs: 2000, signal: controller.signal })).resolves.toEqual({
      status: "cancelled",
    });
    expect(started).not.toHaveBeenCalled();
  });
});
