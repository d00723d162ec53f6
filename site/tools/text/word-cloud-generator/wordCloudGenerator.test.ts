import { describe, expect, it } from "vitest";
import { planWordCloud, type MeasureText } from "./wordCloudGenerator";
import { boxesClash, findPosition, fitsImage, spiralOffsets, type Box } from "./wordCloudLayout";
import { colorSchemes, defaultWordCloudOptions, type WordCloudOptions } from "./wordCloudOptions";

/** 20 pixels per letter, whatever the font. */
const measureByLength: MeasureText = (text) => text.length * 20;

const options = (changes: Partial<WordCloudOptions> = {}): WordCloudOptions => ({ ...defaultWordCloudOptions, ...changes });

describe("spiral", () => {
  it("tries 63,601 positions, starting at the centre", () => {
    const offsets = spiralOffsets();
    expect(offsets).toHaveLength(63601);
    expect(offsets[0]).toEqual({ dx: 0, dy: 0 });
    // radius 4 has floor(3.2) = 3 angles
    expect(offsets[1]).toEqual({ dx: 4, dy: 0 });
    expect(offsets[2]?.dx).toBeCloseTo(4 * Math.cos((2 * Math.PI) / 3), 12);
    expect(offsets[4]).toEqual({ dx: 8, dy: 0 });
  });
});

describe("acceptance rule", () => {
  const box = (x: number, y: number, width = 100, height = 50): Box => ({ x, y, width, height });

  it.each([
    [box(5, 5), true],
    [box(4.99, 5), false],
    [box(5, 4.99), false],
    [box(695, 545), true],
    [box(695.01, 545), false],
    [box(695, 545.01), false],
  ])("keeps 5 pixels from the edges: %j fits %s", (candidate, fits) => {
    expect(fitsImage(candidate)).toBe(fits);
  });

  const placed = box(200, 200);
  it.each([
    [box(304, 200), false],
    [box(303.99, 200), true],
    [box(96, 200), false],
    [box(96.01, 200), true],
    [box(200, 254), false],
    [box(200, 253.99), true],
    [box(200, 146), false],
    [box(200, 146.01), true],
    [box(303.99, 253.99), true],
    [box(304, 100, 10, 500), false],
  ])("keeps 4 pixels from placed boxes: %j clashes %s", (candidate, clashes) => {
    expect(boxesClash(candidate, placed)).toBe(clashes);
    expect(boxesClash(placed, candidate)).toBe(clashes);
  });

  it("gives no position to a box that cannot fit between the margins", () => {
    expect(findPosition(791, 10, [])).toBeUndefined();
    expect(findPosition(10, 591, [])).toBeUndefined();
    expect(findPosition(790, 590, [])).toEqual({ x: 5, y: 5, width: 790, height: 590 });
  });
});

describe("planWordCloud", () => {
  it("draws every word at 37 pixels when all counts are equal, centring the first", () => {
    const plan = planWordCloud("alpha gamma", options(), measureByLength);
    expect(plan.words.map((word) => [word.text, word.fontSize, word.font])).toEqual([
      ["alpha", 37, "bold 37px Arial, sans-serif"],
      ["gamma", 37, "bold 37px Arial, sans-serif"],
    ]);
    const [first, second] = plan.words;
    expect(first).toMatchObject({ width: 108, height: 1.3 * 37, x: 400 - 54, y: 300 - (1.3 * 37) / 2 });
    // Radius 52 cannot clear the first box's height + 4 = 52.1; radius 56 first clears it at angle 9 of 44.
    const angle = (2 * Math.PI * 9) / 44;
    expect(second).toMatchObject({ x: 400 - 54 + 56 * Math.cos(angle), y: 300 - (1.3 * 37) / 2 + 56 * Math.sin(angle) });
  });

  it("sizes from 14 to 60 by count, rounding the font size but not the box height", () => {
    const plan = planWordCloud("big big big big mid mid small", options({ font: "Georgia" }), measureByLength);
    const sizes = plan.words.map((word) => [word.text, word.fontSize, word.height]);
    const middleSize = 14 + (1 / 3) * 46;
    expect(sizes).toEqual([
      ["big", 60, 1.3 * 60],
      ["mid", Math.round(middleSize), 1.3 * middleSize],
      ["small", 14, 1.3 * 14],
    ]);
    expect(plan.words[1]?.font).toBe("bold 29px Georgia, serif");
  });

  it("gives the draw position of the text inside its box", () => {
    const [word] = planWordCloud("big big big big mid mid small", options(), measureByLength).words;
    expect(word).toMatchObject({ textX: word!.x + 4, textY: word!.y + (1.3 * 60 - 60) / 2 });
  });

  it("cycles the palette by rank, counting words left out", () => {
    const text = "enormous ".repeat(3) + Array.from({ length: 11 }, (_, index) => `z${String.fromCharCode(97 + index)}`).join(" ");
    const wide: MeasureText = (word) => (word === "enormous" ? 900 : 30);
    const plan = planWordCloud(text, options({ colorScheme: "Monochrome" }), wide);
    const palette = colorSchemes.Monochrome;
    expect(plan.words).toHaveLength(11);
    expect(plan.words.map((word) => word.color)).toEqual(Array.from({ length: 11 }, (_, index) => palette[(index + 1) % 7]));
  });

  it("keeps the first Max words and places them clear of the edges and of each other", () => {
    const text = Array.from({ length: 120 }, (_, index) => `word${index} `.repeat((index % 7) + 1)).join(" ");
    const plan = planWordCloud(text, options({ maxWords: 100 }), measureByLength);
    expect(plan.words.length).toBeGreaterThan(20);
    expect(plan.words.length).toBeLessThanOrEqual(100);
    for (const [index, word] of plan.words.entries()) {
      expect(fitsImage(word)).toBe(true);
      for (const other of plan.words.slice(index + 1)) expect(boxesClash(word, other)).toBe(false);
    }
    expect(planWordCloud(text, options({ maxWords: 10 }), measureByLength).words.map((word) => word.count)).toEqual(
      Array(10).fill(7),
    );
  });

  it("is deterministic", () => {
    const text = "one two three two three three four four four four";
    expect(planWordCloud(text, options(), measureByLength)).toEqual(planWordCloud(text, options(), measureByLength));
  });

  it("leaves out a word too long for the image, leaving only the background", () => {
    const plan = planWordCloud("supercalifragilistic", options({ background: "Black" }), () => 1000);
    expect(plan).toEqual({ width: 800, height: 600, backgroundFill: "#000000", counted: true, words: [] });
  });

  it("draws nothing but the background when no word counts", () => {
    expect(planWordCloud("the a I", options({ background: "Transparent" }), measureByLength)).toEqual({
      width: 800,
      height: 600,
      backgroundFill: undefined,
      counted: false,
      words: [],
    });
  });
});
