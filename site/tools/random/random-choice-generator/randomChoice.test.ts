import { describe, expect, it } from "vitest";
import { fixedDraws } from "../fixedDraws";
import { optionChips, readPickCount, selectEntries } from "./randomChoice";

describe("real selection", () => {
  it.each<[string, string[], number, boolean, number[], string[]]>([
    // Without duplicates a picked entry leaves the copy; five picks of three options stop after three draws.
    ["all three, then stops", ["a", "b", "c"], 5, false, [0.5, 0.9, 0], ["b", "c", "a"]],
    ["with duplicates, five picks", ["a", "b", "c"], 5, true, [0.9, 0.9, 0, 0.5, 0.4], ["c", "c", "a", "b", "b"]],
    ["one pick of many", ["a", "b", "c", "d"], 1, false, [0.75], ["d"]],
    ["two picks, equal lines stay apart", ["x", "x", "y"], 2, false, [0, 0], ["x", "x"]],
    ["nothing to pick from", [], 3, true, [], []],
  ])("%s", (_case, options, picks, duplicates, draws, selection) => {
    expect(selectEntries(options, picks, duplicates, fixedDraws(...draws))).toEqual(selection);
  });

  it("leaves the option list as it was", () => {
    const options = ["a", "b", "c"];
    selectEntries(options, 3, false, fixedDraws(0, 0, 0));
    expect(options).toEqual(["a", "b", "c"]);
  });
});

it.each<[string, number]>([
  ["", 1],
  ["0", 1],
  ["abc", 1],
  ["3", 3],
  [" 7 picks", 7],
  ["2.9", 2],
  ["12", 10],
  ["-4", 1],
])("picks typed as ‹%s› read as %i", (text, picks) => {
  expect(readPickCount(text)).toBe(picks);
});

it("highlights every chip whose text was selected", () => {
  expect(optionChips(["x", "y", "x"], ["x"])).toEqual([
    { text: "x", selected: true },
    { text: "y", selected: false },
    { text: "x", selected: true },
  ]);
  expect(optionChips(["a", "b"], []).map((chip) => chip.selected)).toEqual([false, false]);
});
