import { beforeEach, describe, expect, it, vi } from "vitest";

// A stand-in for the encoder library: it records what it was given, makes two workers on render and
// lets each test decide how the encoding ends.
class FakeWorker extends EventTarget {
  terminated = false;
  terminate() {
    this.terminated = true;
  }
}

const made: FakeEncoder[] = [];

class FakeEncoder {
  readonly frames: { canvas: unknown; options: unknown }[] = [];
  readonly listeners = new Map<string, (...args: unknown[]) => void>();
  activeWorkers: FakeWorker[] = [];
  freeWorkers: FakeWorker[] = [];
  static nextRenderFailure: Error | undefined;
  constructor(readonly options: Record<string, unknown>) {
    made.push(this);
  }
  addFrame(canvas: unknown, options: unknown) {
    this.frames.push({ canvas, options });
  }
  on(event: string, listener: (...args: unknown[]) => void) {
    this.listeners.set(event, listener);
  }
  render() {
    const failure = FakeEncoder.nextRenderFailure;
    FakeEncoder.nextRenderFailure = undefined;
    if (failure) throw failure;
    this.activeWorkers = [new FakeWorker(), new FakeWorker()];
  }
  emit(event: string, ...args: unknown[]) {
    this.listeners.get(event)?.(...args);
  }
}

vi.mock("gif.js/dist/gif.js", () => ({ default: FakeEncoder }));
vi.mock("../kits/engineFiles", () => ({
  engineFileUrl: async (name: string, file: string) => `http://app.test/engines/${name}/${file}`,
}));

const { encodeGif, GifEncodingError } = await import("./gifEncoder");

const canvas = (width: number, height: number) => ({ width, height }) as HTMLCanvasElement;
const frames = [
  { canvas: canvas(100, 50), delayMs: 300 },
  { canvas: canvas(100, 50), delayMs: 300 },
];

/** Starts an encoding and waits until the fake encoder has rendered. */
async function started(onProgress?: (fraction: number) => void) {
  made.length = 0;
  const result = encodeGif(frames, { quality: 7, onProgress });
  await vi.waitFor(() => expect(made[0]?.activeWorkers).toHaveLength(2));
  return { result, encoder: made[0]! };
}

describe("encodeGif", () => {
  beforeEach(() => {
    made.length = 0;
  });

  it("hands the library two workers, the quality, the store's worker script, the size and each frame's delay", async () => {
    const progress: number[] = [];
    const { result, encoder } = await started((fraction) => progress.push(fraction));
    expect(encoder.options).toEqual({
      workers: 2,
      quality: 7,
      workerScript: "http://app.test/engines/gif/gif.worker.js",
      width: 100,
      height: 50,
    });
    expect(encoder.frames.map((frame) => frame.options)).toEqual([
      { delay: 300, copy: true },
      { delay: 300, copy: true },
    ]);
    encoder.emit("progress", 0.5);
    const gif = new Blob(["GIF89a"]);
    encoder.emit("finished", gif);
    await expect(result).resolves.toBe(gif);
    expect(progress).toEqual([0.5]);
    expect(encoder.activeWorkers.every((worker) => worker.terminated)).toBe(true);
  });

  it("ends with a message when a worker cannot start, and stops the other", async () => {
    const { result, encoder } = await started();
    encoder.activeWorkers[1]!.dispatchEvent(new Event("error"));
    await expect(result).rejects.toThrow(new GifEncodingError("The GIF could not be encoded: the encoder worker could not run."));
    expect(encoder.activeWorkers.map((worker) => worker.terminated)).toEqual([true, true]);
    // A late result changes nothing.
    encoder.emit("finished", new Blob([]));
  });

  it("rejects on an abort and when rendering cannot start", async () => {
    const { result, encoder } = await started();
    encoder.emit("abort");
    await expect(result).rejects.toThrow("GIF encoding was stopped.");

    FakeEncoder.nextRenderFailure = new Error("Already running");
    await expect(encodeGif(frames, { quality: 10 })).rejects.toThrow("The GIF could not be encoded: Already running");
  });

  it("refuses an empty frame list", async () => {
    await expect(encodeGif([], { quality: 10 })).rejects.toThrow("There are no frames to encode.");
  });
});
