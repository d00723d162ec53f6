// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { RecorderLike } from "./chunkRecorder";
import { useCaptureRecording } from "./useCaptureRecording";

class FakeRecorder implements RecorderLike {
  state: RecordingState = "inactive";
  ondataavailable: ((event: { data: Blob }) => void) | null = null;
  onstop: (() => void) | null = null;
  start() {
    this.state = "recording";
    this.ondataavailable?.({ data: new Blob(["frame"]) });
  }
  stop() {
    this.state = "inactive";
    this.onstop?.();
  }
}

function fakeStream() {
  const tracks = [{ stop: vi.fn() }, { stop: vi.fn() }];
  return { stream: { getTracks: () => tracks } as unknown as MediaStream, tracks };
}

describe("useCaptureRecording", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    URL.createObjectURL = vi.fn(() => "blob:recording");
    URL.revokeObjectURL = vi.fn();
  });
  afterEach(() => vi.useRealTimers());

  it("counts seconds while recording, and on stop keeps the recording and releases the capture", () => {
    const { result } = renderHook(() => useCaptureRecording());
    const { stream, tracks } = fakeStream();
    const release = vi.fn();
    act(() => {
      result.current.begin(stream, {
        mimeType: "audio/webm",
        blobType: "audio/webm",
        release,
        createRecorder: () => new FakeRecorder(),
      });
    });
    expect(result.current.recording).toBe(true);
    act(() => vi.advanceTimersByTime(75_000));
    expect(result.current.elapsedSeconds).toBe(75);
    act(() => result.current.stop());
    expect(result.current.recording).toBe(false);
    expect(result.current.result?.blob.type).toBe("audio/webm");
    expect(result.current.result?.blob.size).toBe(5);
    expect(tracks.every((track) => track.stop.mock.calls.length === 1)).toBe(true);
    expect(release).toHaveBeenCalledTimes(1);
    // The count stays where it stopped.
    act(() => vi.advanceTimersByTime(5_000));
    expect(result.current.elapsedSeconds).toBe(75);
  });

  it("abandons a recording in progress when the page is left, and refuses a stream granted after that", () => {
    const { result, unmount } = renderHook(() => useCaptureRecording());
    const { stream, tracks } = fakeStream();
    const recorder = new FakeRecorder();
    const release = vi.fn();
    act(() => {
      result.current.begin(stream, {
        mimeType: "video/webm",
        blobType: "video/webm",
        release,
        createRecorder: () => recorder,
      });
    });
    unmount();
    expect(recorder.state).toBe("inactive");
    expect(tracks.every((track) => track.stop.mock.calls.length === 1)).toBe(true);
    expect(release).toHaveBeenCalledTimes(1);
    expect(URL.createObjectURL).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);

    const late = fakeStream();
    expect(result.current.begin(late.stream, { mimeType: "video/webm", blobType: "video/webm" })).toBe(false);
    expect(late.tracks.every((track) => track.stop.mock.calls.length === 1)).toBe(true);
  });
});
