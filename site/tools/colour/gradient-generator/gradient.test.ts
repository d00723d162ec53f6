import { expect, it } from "vitest";
import { gradientBackground, gradientColors, gradientCount } from "./gradient";

it("blends evenly from the start to the end colour, both written in lower case", () => {
  expect(gradientColors("#6c63ff", "#f472b6", 10)).toEqual([
    "#6c63ff", "#7b65f7", "#8a66ef", "#9968e7", "#a86adf", "#b86bd6", "#c76dce", "#d66fc6", "#e570be", "#f472b6",
  ]);
  expect(gradientColors("#6C63FF", "#F472B6", 2)).toEqual(["#6c63ff", "#f472b6"]);
  expect(gradientColors("#000", "#fff", 3)).toEqual(["#000000", "#808080", "#ffffff"]);
});

it.each([
  ["0", 10],
  ["", 10],
  ["1", 2],
  ["7.9", 7],
  ["80", 50],
])("reads a number of colors of %j as %i", (text, expected) => {
  expect(gradientCount(text)).toBe(expected);
});

it("draws the strip through every colour in order", () => {
  expect(gradientBackground(["#000000", "#808080", "#ffffff"])).toBe("linear-gradient(to right, #000000, #808080, #ffffff)");
});
