import { describe, expect, it, vi } from "vitest";
import { FfmpegRunError, FfmpegSession, progressPercent, type FfmpegCore } from "./ffmpegEngine";

vi.mock("../kits/engineFiles", () => ({ engineFileUrl: async (_engine: string, file: string) => `engine/${file}` }));

/** A stand-in engine with an in-memory file system; `behaviour` decides what each run does. */
function fakeCore(behaviour: (files: Map<string, Uint8Array>, args: string[]) => number) {
  const files = new Map<string, Uint8Array>();
  const listeners: Record<string, ((event: never) => void)[]> = {};
  const core = {
    files,
    loads: 0,
    terminated: false,
    emit(event: string, payload: unknown) {
      for (const listener of listeners[event] ?? []) listener(payload as never);
    },
    on(event: string, callback: (event: never) => void) {
      (listeners[event] ??= []).push(callback);
    },
    async load() {
      core.loads += 1;
    },
    async writeFile(path: string, data: Uint8Array) {
      files.set(path, data);
    },
    async exec(args: string[]) {
      return behaviour(files, args);
    },
    async readFile(path: string) {
      const data = files.get(path);
      if (!data) throw new Error("ErrnoError: FS error");
      return data;
    },
    async deleteFile(path: string) {
      if (!files.delete(path)) throw new Error("ErrnoError: FS error");
    },
    terminate() {
      core.terminated = true;
    },
  };
  return core;
}

const job = (args: string[] = ["-i", "input.mp4", "output.mp3"]) => ({
  inputName: "input.mp4",
  input: new Blob([new Uint8Array([1, 2, 3])]),
  args,
  outputName: "output.mp3",
  outputType: "audio/mpeg",
});

describe("FFmpeg session", () => {
  it("loads once, runs, reports progress and returns the output with its type", async () => {
    const core = fakeCore((files) => {
      core.emit("progress", { progress: 0.5 });
      files.set("output.mp3", new Uint8Array([9, 9]));
      return 0;
    });
    const session = new FfmpegSession(async () => core as unknown as FfmpegCore);
    const progress: number[] = [];
    const first = await session.run(job(), { onProgress: (p) => progress.push(p) });
    await session.run(job());
    expect(core.loads).toBe(1);
    expect(first.type).toBe("audio/mpeg");
    expect([...new Uint8Array(await first.arrayBuffer())]).toEqual([9, 9]);
    expect(progress).toEqual([50]);
    expect(core.files.has("input.mp4")).toBe(false);
  });

  it("never returns an earlier run's output when a later run writes none", async () => {
    let writeOutput = true;
    const core = fakeCore((files) => {
      if (writeOutput) files.set("output.mp3", new Uint8Array([1]));
      core.emit("log", { type: "stderr", message: "input.mp4: Invalid data found when processing input" });
      return writeOutput ? 0 : 1;
    });
    const session = new FfmpegSession(async () => core as unknown as FfmpegCore);
    await session.run(job());
    writeOutput = false;
    await expect(session.run(job())).rejects.toThrow(
      new FfmpegRunError("FFmpeg could not process this file: input.mp4: Invalid data found when processing input"),
    );
  });

  it("fails a run that exits with an error even when it left a partial output", async () => {
    const core = fakeCore((files) => {
      files.set("output.mp3", new Uint8Array([1]));
      return 1;
    });
    const session = new FfmpegSession(async () => core as unknown as FfmpegCore);
    await expect(session.run(job())).rejects.toThrow("FFmpeg could not process this file.");
  });

  it("starts a fresh engine after a run breaks the engine, and after a failed load", async () => {
    const cores: ReturnType<typeof fakeCore>[] = [];
    let loadFails = true;
    const session = new FfmpegSession(async () => {
      const core = fakeCore((files) => {
        if (cores.length === 2) throw new Error("RuntimeError: Aborted(OOM)");
        files.set("output.mp3", new Uint8Array([1]));
        return 0;
      });
      if (loadFails) {
        loadFails = false;
        core.load = async () => {
          throw new Error("network");
        };
      }
      cores.push(core);
      return core as unknown as FfmpegCore;
    });
    await expect(session.run(job())).rejects.toThrow("network");
    await expect(session.run(job())).rejects.toThrow("Aborted(OOM)");
    await Promise.resolve();
    expect(cores[1]!.terminated).toBe(true);
    await expect(session.run(job())).resolves.toBeInstanceOf(Blob);
    expect(cores).toHaveLength(3);
  });

  it("refuses to run once closed and stops the engine", async () => {
    const core = fakeCore((files) => {
      files.set("output.mp3", new Uint8Array([1]));
      return 0;
    });
    const session = new FfmpegSession(async () => core as unknown as FfmpegCore);
    await session.run(job());
    session.close();
    await Promise.resolve();
    expect(core.terminated).toBe(true);
    await expect(session.run(job())).rejects.toBeInstanceOf(FfmpegRunError);
  });

  it.each([
    [0.456, 46],
    [1.7, 100],
    [-3, 0],
    [Number.NaN, 0],
  ])("shows progress %s as %s%%", (progress, percent) => {
    expect(progressPercent(progress)).toBe(percent);
  });
});
