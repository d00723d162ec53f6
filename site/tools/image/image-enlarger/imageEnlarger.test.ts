import { expect, it } from "vitest";
import {
  canEnlarge,
  enlargeButtonLabel,
  enlargedFileName,
  enlargedSize,
  enlargeFactor,
  resultHeading,
  resultSizeLine,
  type ScaleChoice,
} from "./imageEnlarger";

it.each<[ScaleChoice, string, number, boolean]>([
  [2, "9", 2, true],
  [8, "", 8, true],
  ["custom", "2.5", 2.5, true],
  ["custom", "2.50", 2.5, true],
  ["custom", "", 2, true],
  ["custom", "abc", 2, true],
  ["custom", "1", 1, false],
  ["custom", "1.1", 1.1, true],
  ["custom", "0", 0, false],
  ["custom", "-3", -3, false],
  ["custom", "25", 25, true], // beyond the field's maximum, still used
])("choice %j with custom text %j enlarges by %d (enabled: %s)", (choice, text, factor, enabled) => {
  expect(enlargeFactor(choice, text)).toBe(factor);
  expect(canEnlarge(enlargeFactor(choice, text))).toBe(enabled);
});

it.each<[number, number, number, number, number]>([
  [800, 600, 2, 1600, 1200],
  [333, 101, 1.5, 500, 152], // 499.5 and 151.5 round up
  [1, 1, 1.1, 1, 1],
  [1, 1, 20, 20, 20],
  [7, 3, 2.5, 18, 8], // 17.5 and 7.5
  [20000, 20000, 2, 40000, 40000],
])("%i × %i enlarged %dx is %i × %i", (width, height, factor, expectedWidth, expectedHeight) => {
  expect(enlargedSize({ width, height }, factor)).toEqual({ width: expectedWidth, height: expectedHeight });
});

it("writes the size line, button, heading and file name with the factor as typed", () => {
  const size = { width: 250, height: 125 };
  expect(resultSizeLine(size, 2.5)).toBe("Result: 250 × 125 px (2.5x enlargement)");
  expect(enlargeButtonLabel(2.5)).toBe("🔍 Enlarge to 2.5x");
  expect(enlargeButtonLabel(4)).toBe("🔍 Enlarge to 4x");
  expect(resultHeading(size)).toBe("Result (250 × 125 px)");
  expect([enlargedFileName(3), enlargedFileName(1.25)]).toEqual(["enlarged-3x.png", "enlarged-1.25x.png"]);
});
