import { describe, expect, it } from "vitest";
import {
  captionLines,
  integerInRange,
  wrapCaption,
  FONT_SIZE_RANGE,
  STROKE_WIDTH_RANGE,
} from "./memeText";

// Ten units per upper-case letter, five per other character: upper case is twice as wide.
const measure = (text: string) =>
  [...text].reduce(
    (width, character) => width + (/[A-Z]/.test(character) ? 10 : 5),
    0,
  );

describe("wrapCaption", () => {
  it.each<[string, string, number, string[]]>([
    [
      "fits in lower case only, so wraps by its upper-case width",
      "aaaa bbbb",
      70,
      ["AAAA", "BBBB"],
    ],
    ["fits in upper case", "aaa bbb", 70, ["AAA BBB"]],
    [
      "greedy: as many words as fit per line",
      "ab cd ef gh",
      55,
      ["AB CD", "EF GH"],
    ],
    [
      "an over-long word stays alone",
      "hi supercalifragilistic yo",
      60,
      ["HI", "SUPERCALIFRAGILISTIC", "YO"],
    ],
    [
      "an over-long first word",
      "supercalifragilistic",
      60,
      ["SUPERCALIFRAGILISTIC"],
    ],
    ["a double space is kept", "a  b", 100, ["A  B"]],
    ["empty caption", "", 100, []],
  ])("%s", (_name, caption, maxWidth, lines) => {
    expect(wrapCaption(caption, maxWidth, measure)).toEqual(lines);
  });

  it("keeps a line exactly as wide as the maximum", () => {
    expect(wrapCaption("ab cd", 45, measure)).toEqual(["AB CD"]);
    expect(wrapCaption("ab cd", 44, measure)).toEqual(["AB", "CD"]);
  });
});

describe("captionLines", () => {
  it("puts the first top baseline at the font size and the last bottom one at H − 0.8 × size", () => {
    const lines = captionLines("top", "bottom", 1000, 600, 50, measure);
    expect(lines).toEqual([
      { text: "TOP", y: 50 },
      { text: "BOTTOM", y: 560 },
    ]);
  });

  it("spaces wrapped lines by 1.1 × the size, the bottom caption growing upwards", () => {
    // 0.9 × 80 = 72 units: one word of four letters per line.
    const lines = captionLines(
      "aaaa bbbb",
      "cccc dddd eeee",
      80,
      500,
      50,
      measure,
    );
    expect(lines.map((line) => line.text)).toEqual([
      "AAAA",
      "BBBB",
      "CCCC",
      "DDDD",
      "EEEE",
    ]);
    const ys = lines.map((line) => line.y);
    expect(ys[0]).toBe(50);
    expect(ys[1]).toBeCloseTo(105, 10);
    expect(ys[2]).toBeCloseTo(460 - 110, 10);
    expect(ys[3]).toBeCloseTo(460 - 55, 10);
    expect(ys[4]).toBe(460);
  });

  it("skips empty captions", () => {
    expect(captionLines("", "", 100, 100, 20, measure)).toEqual([]);
    expect(captionLines("", "x", 100, 100, 20, measure)).toEqual([
      { text: "X", y: 84 },
    ]);
  });
});

it.each<[string, string, number, number]>([
  ["48", "3", 48, 3],
  ["", "", 48, 3],
  ["abc", "x", 48, 3],
  ["60.7", "2.5", 60, 2],
  ["0", "0", 12, 0],
  ["-5", "-1", 12, 0],
  ["500", "25", 200, 10],
])(
  "font size ‹%s› and stroke ‹%s› read as %i and %i",
  (size, stroke, expectedSize, expectedStroke) => {
    expect(integerInRange(size, FONT_SIZE_RANGE)).toBe(expectedSize);
    expect(integerInRange(stroke, STROKE_WIDTH_RANGE)).toBe(expectedStroke);
  },
);
