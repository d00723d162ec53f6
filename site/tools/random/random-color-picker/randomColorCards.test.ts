import { expect, it } from "vitest";
import { colorCard, generateColorCards } from "./randomColorCards";

const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

it("writes the card's lines and picks black or white text", () => {
  expect(colorCard("#6c63ff")).toEqual({
    hex: "#6c63ff",
    rgbLine: "rgb(108, 99, 255)",
    hslLine: "hsl(243°, 100%, 69%)",
    textColor: "#ffffff",
  });
  expect(colorCard("#ffff00").textColor).toBe("#000000");
  expect(colorCard("#808080")).toMatchObject({ hslLine: "hsl(0°, 0%, 50%)", textColor: "#000000" });
});

it("draws floor(u × 0xFFFFFF), so never white", () => {
  const cards = generateColorCards("3", draws(0, 0.5, 1 - 2 ** -53));
  expect(cards.map((card) => card.hex)).toEqual(["#000000", "#7fffff", "#fffffe"]);
});

it.each([
  ["0", 6],
  ["1", 1],
  ["51", 50],
])("reads a count of %j as %i colours", (count, expected) => {
  expect(generateColorCards(count)).toHaveLength(expected);
});
