// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FfmpegRunError, type FfmpegJob, type FfmpegRunCallbacks } from "../ffmpegEngine";
import { mp3ToOggCommand } from "./transcodeCommands";
import { useTranscodePage } from "./useTranscodePage";

interface PendingRun {
  readonly job: FfmpegJob;
  readonly callbacks: FfmpegRunCallbacks;
  resolve(output: Blob): void;
  reject(error: unknown): void;
}

const runs: PendingRun[] = [];
const fakeSession = {
  run: (job: FfmpegJob, callbacks: FfmpegRunCallbacks = {}) =>
    new Promise<Blob>((resolve, reject) => runs.push({ job, callbacks, resolve, reject })),
};
vi.mock("../useFfmpegSession", () => ({ useFfmpegSession: () => () => fakeSession }));

let madeUrls = 0;
const revoked: string[] = [];

beforeEach(() => {
  runs.length = 0;
  revoked.length = 0;
  madeUrls = 0;
  URL.createObjectURL = vi.fn(() => `blob:made-${++madeUrls}`);
  URL.revokeObjectURL = vi.fn((url: string) => void revoked.push(url));
});
afterEach(cleanup);

const FAILURE = { failure: "Failed to convert MP3 to OGG. Please try again." };
const song = (name = "song.mp3") => new File([new Uint8Array([1, 2, 3])], name, { type: "audio/mpeg" });

describe("transcoding page state", () => {
  it("runs on the picked file and releases every URL it made on replacement and on leave", async () => {
    const { result, unmount } = renderHook(() => useTranscodePage());
    const first = song();
    act(() => result.current.pick([first, song("extra.mp3")]));
    expect(result.current.previewUrl).toBe("blob:made-1");

    let running: Promise<string> | undefined;
    act(() => {
      running = result.current.run(mp3ToOggCommand(5), FAILURE);
    });
    expect(result.current.working).toBe(true);
    expect(runs[0]!.job).toMatchObject({ input: first, inputName: "input.mp3", outputName: "output.ogg" });
    act(() => runs[0]!.callbacks.onProgress?.(40));
    expect(result.current.progress).toBe(40);
    await act(async () => {
      runs[0]!.resolve(new Blob(["ogg"], { type: "audio/ogg" }));
      expect(await running).toBe("done");
    });
    expect(result.current).toMatchObject({ working: false, progress: 100, error: undefined });
    expect(result.current.result?.url).toBe("blob:made-2");

    // A new pick clears the result and the progress, and releases both URLs of the earlier file.
    act(() => result.current.pick([song("other.mp3")]));
    expect(result.current).toMatchObject({ result: undefined, progress: 0, previewUrl: "blob:made-3" });
    expect(revoked.sort()).toEqual(["blob:made-1", "blob:made-2"]);

    unmount();
    expect(revoked).toContain("blob:made-3");
  });

  it("ends a failed run with the error's own message or the page's text, ready for the next run", async () => {
    const { result } = renderHook(() => useTranscodePage());
    act(() => result.current.pick([song()]));
    for (const [failure, message] of [
      [new FfmpegRunError("FFmpeg could not process this file: Invalid data found when processing input"), "FFmpeg could not process this file: Invalid data found when processing input"],
      [{ isTrusted: true }, FAILURE.failure],
    ] as const) {
      let running: Promise<string> | undefined;
      act(() => {
        running = result.current.run(mp3ToOggCommand(5), FAILURE);
      });
      await act(async () => {
        runs.at(-1)!.reject(failure);
        expect(await running).toBe("failed");
      });
      expect(result.current).toMatchObject({ working: false, error: message, result: undefined });
    }
    let running: Promise<string> | undefined;
    act(() => {
      running = result.current.run(mp3ToOggCommand(5), FAILURE);
    });
    expect(result.current.error).toBeUndefined();
    await act(async () => {
      runs.at(-1)!.resolve(new Blob(["ogg"]));
      await running;
    });
    expect(result.current.result).toBeDefined();
  });

  it("drops a result that arrives after another file was picked", async () => {
    const { result } = renderHook(() => useTranscodePage());
    act(() => result.current.pick([song()]));
    let running: Promise<string> | undefined;
    act(() => {
      running = result.current.run(mp3ToOggCommand(5), FAILURE);
    });
    act(() => result.current.pick([song("second.mp3")]));
    await act(async () => {
      runs[0]!.resolve(new Blob(["stale"]));
      expect(await running).toBe("dropped");
    });
    expect(result.current).toMatchObject({ working: false, result: undefined });
    expect(URL.createObjectURL).toHaveBeenCalledTimes(2);
  });
});
