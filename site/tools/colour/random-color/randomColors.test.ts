import { expect, it } from "vitest";
import { randomColors } from "./randomColors";

const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

it("draws each colour as floor(u × 0xFFFFFF), never white", () => {
  expect(randomColors("4", draws(0, 0.25, 0.5, 1 - 2 ** -53))).toEqual(["#000000", "#3fffff", "#7fffff", "#fffffe"]);
});

it.each([
  ["0", 6],
  ["x", 6],
  ["1", 1],
  ["-3", 1],
  ["99", 50],
])("reads a number of colors of %j as %i", (text, expected) => {
  expect(randomColors(text)).toHaveLength(expected);
});
