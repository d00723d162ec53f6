import { describe, expect, it } from "vitest";
import { DEFAULT_SORT_LIST_OPTIONS, leadingNumber, sortList, type SortListOptions } from "./sortList";

const ascending = DEFAULT_SORT_LIST_OPTIONS;
const descending: SortListOptions = { ...ascending, order: "descending" };
const numeric: SortListOptions = { ...ascending, type: "numeric" };
const caseSensitive: SortListOptions = { ...ascending, caseSensitive: true };

describe("sortList", () => {
  it.each<[string, SortListOptions, string]>([
    ["10\n9\n100", numeric, "9\n10\n100"],
    ["10\n9\n100", ascending, "10\n100\n9"],
    ["2 b\n1e3\n-1.5\n2 a\n+Infinity", numeric, "-1.5\n2 b\n2 a\n1e3\n+Infinity"],
    ["2 b\n1\n2 a\n3", { ...numeric, order: "descending" }, "3\n2 b\n2 a\n1"],
    ["B\nb\nA\na", caseSensitive, "a\nA\nb\nB"],
    ["B\nb\nA\na", ascending, "A\na\nB\nb"],
    ["b\nB\na\nA", descending, "b\nB\na\nA"],
    ["b\nB\na\nA", { ...caseSensitive, order: "descending" }, "B\nb\nA\na"],
    ["zebra\nÄpfel\n_x\n10\napple\nap", ascending, "_x\n10\nap\nÄpfel\napple\nzebra"],
    [" b\n\n  \na\t\n", ascending, " b\na\t"],
    ["", ascending, ""],
  ])("‹%s› %o gives ‹%s›", (input, options, expected) => {
    expect(sortList(input, options)).toBe(expected);
  });

  it("returns every line once when lines without a number compare equal to everything", () => {
    const lines = Array.from({ length: 200 }, (_, index) => (index % 3 === 0 ? `item ${index}` : `${(index * 37) % 101} x`));
    const sorted = sortList(lines.join("\n"), numeric).split("\n");
    expect(sorted.slice().sort()).toEqual(lines.slice().sort());
    expect(sortList("b\n3\nx\n1\n2", numeric).split("\n").sort()).toEqual(["1", "2", "3", "b", "x"]);
  });
});

it.each<[string, number]>([
  ["10 apples", 10],
  ["1e3", 1000],
  ["  -.5x", -0.5],
  ["\u00a0\u2003+7.25e-1 kg", 0.725],
  ["5.", 5],
  ["1e", 1],
  ["0x1A", 0],
  ["-Infinity and beyond", -Infinity],
  ["infinity", NaN],
  [".", NaN],
  ["apples", NaN],
  ["", NaN],
])("reads the leading number of ‹%s› as %d", (line, value) => {
  expect(leadingNumber(line)).toBe(value);
});
