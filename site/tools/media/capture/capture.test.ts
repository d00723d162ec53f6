import { describe, expect, it, vi } from "vitest";
import {
  audioRecordingGap,
  captureEnvironment,
  NO_AUDIO_RECORDING,
  NO_MICROPHONE_CAPTURE,
  NO_SCREEN_CAPTURE,
  NO_VIDEO_RECORDING,
  screenRecordingGap,
} from "./capabilities";
import { startChunkRecorder, type RecorderLike } from "./chunkRecorder";
import { elapsedTimeText } from "./elapsedTime";
import { recordingFileName } from "./failures";

describe("elapsedTimeText", () => {
  it.each([
    [0, "00:00"],
    [9, "00:09"],
    [59, "00:59"],
    [60, "01:00"],
    [75, "01:15"],
    [3599, "59:59"],
    [3600, "60:00"],
    [6000, "100:00"],
  ])("%i s → %s", (seconds, text) => expect(elapsedTimeText(seconds)).toBe(text));
});

/** A stand-in recorder that records what the page asked of it. */
class FakeRecorder implements RecorderLike {
  state: RecordingState = "inactive";
  ondataavailable: ((event: { data: Blob }) => void) | null = null;
  onstop: (() => void) | null = null;
  timeslice: number | undefined;
  stops = 0;
  start(timeslice?: number) {
    this.timeslice = timeslice;
    this.state = "recording";
  }
  stop() {
    this.stops += 1;
    this.state = "inactive";
    this.deliver(new Blob(["tail"]));
    this.onstop?.();
  }
  deliver(data: Blob) {
    this.ondataavailable?.({ data });
  }
}

const fakeStream = {} as MediaStream;

describe("startChunkRecorder", () => {
  it("keeps the non-empty chunks of 100 ms slices and joins them into a Blob of the given type on stop", async () => {
    const recorder = new FakeRecorder();
    const finished = vi.fn();
    const factory = vi.fn(() => recorder);
    const handle = startChunkRecorder(fakeStream, {
      mimeType: "audio/ogg",
      blobType: "audio/ogg",
      onFinished: finished,
      createRecorder: factory,
    });
    expect(factory).toHaveBeenCalledWith(fakeStream, "audio/ogg");
    expect(recorder.timeslice).toBe(100);
    recorder.deliver(new Blob(["ab"]));
    recorder.deliver(new Blob([]));
    recorder.deliver(new Blob(["cde"]));
    handle.stop();
    handle.stop(); // a second stop of an inactive recorder does nothing
    expect(recorder.stops).toBe(1);
    expect(finished).toHaveBeenCalledTimes(1);
    const blob = finished.mock.calls[0]![0] as Blob;
    expect(blob.type).toBe("audio/ogg");
    expect(await blob.text()).toBe("abcdetail");
  });

  it("drops the recording when abandoned", () => {
    const recorder = new FakeRecorder();
    const finished = vi.fn();
    const handle = startChunkRecorder(fakeStream, {
      mimeType: "video/webm",
      blobType: "video/webm",
      onFinished: finished,
      createRecorder: () => recorder,
    });
    handle.abandon();
    expect(recorder.stops).toBe(1);
    expect(finished).not.toHaveBeenCalled();
  });

  it("throws when the recorder refuses the type, before anything is started", () => {
    expect(() =>
      startChunkRecorder(fakeStream, {
        mimeType: "video/webm;codecs=vp9",
        blobType: "video/webm",
        onFinished: () => undefined,
        createRecorder: () => {
          throw new DOMException("mimeType is not supported", "NotSupportedError");
        },
      }),
    ).toThrow("mimeType is not supported");
  });
});

describe("what the window offers", () => {
  const windowWith = (devices: Partial<MediaDevices> | undefined, supported: string[] | undefined, audio = true) =>
    captureEnvironment({
      navigator: { mediaDevices: devices },
      MediaRecorder:
        supported === undefined
          ? undefined
          : Object.assign(function Recorder() {}, { isTypeSupported: (type: string) => supported.includes(type) }),
      AudioContext: audio ? function Context() {} : undefined,
    });
  const allDevices = { getUserMedia: vi.fn(), getDisplayMedia: vi.fn(), enumerateDevices: vi.fn() };

  it.each([
    ["everything", allDevices, ["video/webm;codecs=vp9", "audio/webm"], undefined, undefined],
    [
      "no media devices at all",
      undefined,
      ["video/webm;codecs=vp9", "audio/webm"],
      NO_SCREEN_CAPTURE,
      NO_MICROPHONE_CAPTURE,
    ],
    [
      "no display capture",
      { getUserMedia: vi.fn() },
      ["video/webm;codecs=vp9", "audio/webm"],
      NO_SCREEN_CAPTURE,
      undefined,
    ],
    ["no recorder", allDevices, undefined, NO_VIDEO_RECORDING, NO_AUDIO_RECORDING],
    ["a recorder that records nothing (the shell)", allDevices, [], NO_VIDEO_RECORDING, NO_AUDIO_RECORDING],
    ["OGG but not WebM", allDevices, ["audio/ogg"], NO_VIDEO_RECORDING, undefined],
  ] as const)("%s", (_, devices, supported, screenGap, audioGap) => {
    const environment = windowWith(devices as Partial<MediaDevices> | undefined, supported as string[] | undefined);
    expect(screenRecordingGap(environment)).toBe(screenGap);
    expect(audioRecordingGap(environment)).toBe(audioGap);
  });

  it("names recordings by the moment of the click", () => {
    expect(recordingFileName("webm", 1_700_000_000_123)).toBe("recording-1700000000123.webm");
  });

  it("reads a missing audio context and a type check that throws", () => {
    const environment = captureEnvironment({
      navigator: {},
      MediaRecorder: Object.assign(function Recorder() {}, {
        isTypeSupported: () => {
          throw new Error("broken");
        },
      }),
    });
    expect(environment.audioContext).toBe(false);
    expect(environment.canRecord("audio/webm")).toBe(false);
    expect(environment.getUserMedia).toBe(false);
  });
});
