import { expect, it } from "vitest";
import { readNumberList } from "./numberList";

it.each<[string, number[]]>([
  ["", []],
  ["1, 2\n3", [1, 2, 3]],
  ["4,,5\n\n\n6,\n,7", [4, 5, 6, 7]],
  ["1\r\n2\r\n", [1, 2]],
  ["  8 ,  9  ", [8, 9]],
  // Spaces do not separate: each piece gives the number at its start.
  ["1 2 3", [1]],
  ["12abc", [12]],
  ["abc, 5", [5]],
  ["-3.5e2x, +7, .5, 5., 1e, 2e+3", [-350, 7, 0.5, 5, 1, 2000]],
  ["- 5, e5, ., Infinity, NaN", []],
  ["1e400", [Infinity]],
])("reads ‹%s› as %j", (text, numbers) => {
  expect(readNumberList(text)).toEqual(numbers);
});
