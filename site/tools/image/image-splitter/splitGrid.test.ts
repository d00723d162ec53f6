import { expect, it } from "vitest";
import { gridCount, gridLine, gridProblem, pieceRegions, splitGrid } from "./splitGrid";

it.each<[string, number]>([
  ["3", 3],
  ["", 3],
  ["0", 3],
  ["abc", 3],
  ["5px", 5],
  ["1", 1],
  ["-2", 1],
  ["20", 20],
  ["1000", 20],
])("reads the count ‹%s› as %d", (text, count) => {
  expect(gridCount(text)).toBe(count);
});

it("cuts 800 × 600 into nine 266 × 200 pieces named by row and column", () => {
  const grid = splitGrid(800, 600, 3, 3);
  expect(gridLine(grid)).toBe("9 pieces — Each: 266 × 200 px");
  expect(gridProblem(grid)).toBeUndefined();
  const pieces = pieceRegions(grid);
  expect(pieces.map((piece) => piece.fileName)).toEqual([
    "piece_1_1.png",
    "piece_1_2.png",
    "piece_1_3.png",
    "piece_2_1.png",
    "piece_2_2.png",
    "piece_2_3.png",
    "piece_3_1.png",
    "piece_3_2.png",
    "piece_3_3.png",
  ]);
  expect(pieces[3]).toEqual({ number: 4, row: 2, column: 1, x: 0, y: 200, fileName: "piece_2_1.png" });
  // The last two columns of pixels belong to no piece.
  expect(pieces[8]!.x + grid.pieceWidth).toBe(798);
});

it("names pieces of a non-square grid by their own row and column", () => {
  const pieces = pieceRegions(splitGrid(100, 90, 4, 2));
  expect(pieces[5]).toEqual({ number: 6, row: 2, column: 2, x: 25, y: 45, fileName: "piece_2_2.png" });
});

it("refuses a grid finer than the image", () => {
  const grid = splitGrid(1, 1, 3, 1);
  expect(gridLine(grid)).toBe("3 pieces — Each: 0 × 1 px");
  expect(gridProblem(grid)).toBe("❌ The image is too small for 3 × 1 pieces: each piece needs at least 1 × 1 px.");
  expect(gridProblem(splitGrid(1, 1, 1, 1))).toBeUndefined();
});
