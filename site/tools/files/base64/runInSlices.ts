import type { SlicedWork } from "./base64";

export type SlicedOutcome<Result> = { readonly status: "finished"; readonly result: Result } | { readonly status: "cancelled" };

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Runs sliced work step by step, giving the page a turn between steps so that it keeps drawing and
 * answering; reports the share done after each step. An abort stops it before the next step.
 */
export async function runInSlices<Result>(
  work: SlicedWork<Result>,
  { signal, onProgress }: { readonly signal?: AbortSignal; readonly onProgress?: (done: number) => void } = {},
): Promise<SlicedOutcome<Result>> {
  for (;;) {
    if (signal?.aborted) {
      work.return(undefined as never);
      return { status: "cancelled" };
    }
    const step = work.next();
    if (step.done) return { status: "finished", result: step.value };
    onProgress?.(step.value);
    await nextTask();
  }
}
