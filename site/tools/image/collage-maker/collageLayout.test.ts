import { describe, expect, it } from "vitest";
import { collageFileName, initialPlacement, unreadableFilesMessage } from "./collageLayout";

describe("initialPlacement", () => {
  it.each([
    // Wider than half the board: scaled to 400 wide, keeping proportions.
    { width: 1600, draws: [0, 0] as const, expected: { scale: 0.25, left: 0, top: 0 } },
    { width: 401, draws: [0.5, 0.25] as const, expected: { scale: 400 / 401, left: 200, top: 100 } },
    // Up to half the board: natural size.
    { width: 400, draws: [0.999, 0.5] as const, expected: { scale: 1, left: 399.6, top: 200 } },
    { width: 10, draws: [0.1, 0.9] as const, expected: { scale: 1, left: 40, top: 360 } },
  ])("a picture $width wide with draws $draws", ({ width, draws, expected }) => {
    const placement = initialPlacement(width, draws);
    expect(placement.scale).toBeCloseTo(expected.scale, 12);
    expect(placement.left).toBeCloseTo(expected.left, 9);
    expect(placement.top).toBeCloseTo(expected.top, 9);
  });
});

describe("texts", () => {
  it("names the download by the epoch milliseconds and lists unreadable files", () => {
    expect(collageFileName(1765848000123)).toBe("collage_1765848000123.png");
    expect(unreadableFilesMessage(["a.txt"])).toBe("❌ Not added, as it could not be read as an image: a.txt");
    expect(unreadableFilesMessage(["a.txt", "b.png"])).toBe("❌ Not added, as they could not be read as an image: a.txt, b.png");
  });
});
