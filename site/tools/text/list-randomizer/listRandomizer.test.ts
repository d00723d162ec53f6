import { expect, it } from "vitest";
import { shuffleLines } from "./listRandomizer";

function drawsFrom(values: number[]) {
  const draws = values.slice();
  return () => {
    const next = draws.shift();
    if (next === undefined) throw new Error("drew too often");
    return next;
  };
}

it("swaps each line from the last down with the one at floor(random × (i + 1))", () => {
  // i = 3: j = floor(0.1 × 4) = 0; i = 2: j = floor(0.99 × 3) = 2; i = 1: j = floor(0.5 × 2) = 1.
  expect(shuffleLines("a\nb\n\nd", drawsFrom([0.1, 0.99, 0.5]))).toBe("d\nb\n\na");
  // Draws near 1 leave every line in place; draws of 0 rotate the first line to the end.
  expect(shuffleLines("1\n2\n3", drawsFrom([0.999, 0.999]))).toBe("1\n2\n3");
  expect(shuffleLines("1\n2\n3", drawsFrom([0, 0]))).toBe("2\n3\n1");
});

it("keeps a single line, the empty text included, without drawing", () => {
  expect(shuffleLines("", drawsFrom([]))).toBe("");
  expect(shuffleLines("only", drawsFrom([]))).toBe("only");
});
