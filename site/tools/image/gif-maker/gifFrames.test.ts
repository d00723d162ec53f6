import { describe, expect, it } from "vitest";
import { centredOffset, delayLabel, frameSize, qualityLabel, sequenceLabel } from "./gifFrames";

describe("GIF frames", () => {
  it("a 100 × 50 and a 50 × 100 picture make 100 × 100 frames with white bands around each", () => {
    const wide = { width: 100, height: 50 };
    const tall = { width: 50, height: 100 };
    const frame = frameSize([wide, tall]);
    expect(frame).toEqual({ width: 100, height: 100 });
    // 25-pixel bands above and below the wide one, left and right of the tall one.
    expect(centredOffset(frame, wide)).toEqual({ x: 0, y: 25 });
    expect(centredOffset(frame, tall)).toEqual({ x: 25, y: 0 });
  });

  it.each([
    { pictures: [{ width: 640, height: 480 }], frame: { width: 640, height: 480 } },
    // Width and height are maxima taken apart, so the frame can be larger than every picture.
    {
      pictures: [
        { width: 300, height: 10 },
        { width: 20, height: 200 },
        { width: 100, height: 100 },
      ],
      frame: { width: 300, height: 200 },
    },
  ])("frame size of $pictures.length pictures", ({ pictures, frame }) => {
    expect(frameSize(pictures)).toEqual(frame);
  });

  it("leaves half-pixel offsets when the difference is odd", () => {
    expect(centredOffset({ width: 101, height: 100 }, { width: 50, height: 99 })).toEqual({ x: 25.5, y: 0.5 });
  });

  it("labels the controls with their values", () => {
    expect([sequenceLabel(0), delayLabel(500), qualityLabel(10)]).toEqual([
      "Upload Sequence (0 images)",
      "Frame Delay: 500ms",
      "Quality: 10 (Lower is better but slower)",
    ]);
  });
});
