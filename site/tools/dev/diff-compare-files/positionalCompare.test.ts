import { describe, expect, it } from "vitest";
import { compareByPosition, countLineKinds } from "./positionalCompare";

const kinds = (original: string, modified: string, ignoreWhiteSpace = false) =>
  compareByPosition(original, modified, ignoreWhiteSpace).map((record) => record.kind);

describe("compareByPosition", () => {
  it("compares lines at equal positions and counts all but the equal ones", () => {
    const records = compareByPosition("a\nb\nc", "a\nx\nc", false);
    expect(records).toEqual([
      { kind: "same", original: "a", modified: "a", lineNumber: 1 },
      { kind: "change", original: "b", modified: "x", lineNumber: 2 },
      { kind: "same", original: "c", modified: "c", lineNumber: 3 },
    ]);
    expect(countLineKinds(records)).toEqual({ add: 0, remove: 0, change: 1 });
  });

  it("adds or removes the lines one text has beyond the other", () => {
    expect(compareByPosition("a\nb", "a\nb\nc", false)[2]).toEqual({ kind: "add", modified: "c", lineNumber: 3 });
    expect(compareByPosition("a\nb\nc", "a\nb", false)[2]).toEqual({ kind: "remove", original: "c", lineNumber: 3 });
  });

  it.each([
    ["a  b ", "a b", true, ["same"]],
    ["a  b ", "a b", false, ["change"]],
    ["\tx\u00a0 y", "x y", true, ["same"]],
    ["a\r\nb\r\nc", "a\nb\nc", false, ["change", "change", "same"]],
    ["a\r\nb\r\nc", "a\nb\nc", true, ["same", "same", "same"]],
    ["", "", false, ["same"]],
    // A line put in near the top shifts every later one: no search for moved lines.
    ["a\nb\nc", "new\na\nb\nc", false, ["change", "change", "change", "add"]],
  ])("%j against %j (ignoring white space: %s)", (original, modified, ignoreWhiteSpace, expected) => {
    expect(kinds(original, modified, ignoreWhiteSpace)).toEqual(expected);
  });

  it("keeps the original lines when white space is ignored", () => {
    expect(compareByPosition("a  b", "a b", true)[0]).toEqual({ kind: "same", original: "a  b", modified: "a b", lineNumber: 1 });
  });
});
