import { describe, expect, it } from "vitest";
import {
  cameraConstraints,
  cameraOptions,
  drawSnapshot,
  resolutionText,
  snapshotFileName,
  videoInputs,
  type SnapshotSurface,
} from "./webcamTest";

describe("the camera list", () => {
  it("keeps the video inputs and names those with hidden labels by their place", () => {
    const cameras = videoInputs([
      { kind: "audioinput", deviceId: "mic", label: "Microphone" },
      { kind: "videoinput", deviceId: "a", label: "" },
      { kind: "audiooutput", deviceId: "out", label: "" },
      { kind: "videoinput", deviceId: "b", label: "USB Camera" },
      { kind: "videoinput", deviceId: "c", label: "" },
    ]);
    expect(cameraOptions(cameras)).toEqual([
      { value: "a", label: "Camera 1" },
      { value: "b", label: "USB Camera" },
      { value: "c", label: "Camera 3" },
    ]);
  });

  it("asks for the chosen camera exactly, or any camera", () => {
    expect(cameraConstraints("")).toEqual({ video: true });
    expect(cameraConstraints("b")).toEqual({ video: { deviceId: { exact: "b" } } });
  });

  it.each([
    [{ width: 1280, height: 720 }, "1280 × 720"],
    [{}, ""],
    [undefined, ""],
  ])("resolution of %j is %j", (settings, text) => expect(resolutionText(settings)).toBe(text));
});

describe("drawSnapshot", () => {
  const record = (mirror: boolean) => {
    const calls: unknown[][] = [];
    const surface: SnapshotSurface = {
      translate: (...args) => calls.push(["translate", ...args]),
      scale: (...args) => calls.push(["scale", ...args]),
      drawImage: (_frame, ...args) => calls.push(["drawImage", ...args]),
    };
    drawSnapshot(surface, {} as CanvasImageSource, 640, 480, mirror);
    return calls;
  };

  it("flips a mirrored snapshot about its width before drawing, as the view shows it", () => {
    expect(record(true)).toEqual([
      ["translate", 640, 0],
      ["scale", -1, 1],
      ["drawImage", 0, 0, 640, 480],
    ]);
  });

  it("draws the camera's own orientation with mirror off", () => {
    expect(record(false)).toEqual([["drawImage", 0, 0, 640, 480]]);
    expect(snapshotFileName(42)).toBe("webcam-42.png");
  });
});
