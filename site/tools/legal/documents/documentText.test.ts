import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { contactBlock, documentText, isBlankName, utcDateText } from "./documentText";
import { GOLDEN_CASES } from "./goldenCases";

describe("document layout", () => {
  it("separates blocks by one empty line and the lines of a block by a line feed", () => {
    expect(documentText(["A", ["b1", "b2"], "C"])).toBe("A\n\nb1\nb2\n\nC");
  });

  it("leaves a contact line empty when its field is, and writes the others as typed", () => {
    expect(contactBlock("", "", "• By visiting: ")).toEqual(["", ""]);
    expect(contactBlock("a@b.c", "", "• By visiting: ")).toEqual(["• By email: a@b.c", ""]);
    expect(contactBlock("", " x.org", "• By visiting: ")).toEqual(["", "• By visiting:  x.org"]);
  });

  it.each([
    ["", true],
    ["   ", true],
    ["\t\n ", true],
    ["  Acme", false],
    ["0", false],
  ])("name %j is blank: %s", (name, blank) => {
    expect(isBlankName(name)).toBe(blank);
  });

  it.each([
    ["2025-01-31T23:30:00-05:00", "2025-02-01"],
    ["2025-02-01T00:30:00+02:00", "2025-01-31"],
    ["2024-12-31T23:59:59.999Z", "2024-12-31"],
    ["2024-02-29T12:00:00Z", "2024-02-29"],
  ])("the UTC date of %s is %s, whatever the local zone", (instant, date) => {
    expect(utcDateText(new Date(instant))).toBe(date);
  });
});

describe("golden documents", () => {
  it.each(GOLDEN_CASES.map((golden) => [golden.file, golden] as const))("%s", (_file, golden) => {
    const expected = readFileSync(new URL(`./golden/${golden.file}`, import.meta.url), "utf8");
    const actual = golden.text();
    // Line by line first, so a difference points at its line.
    expect(actual.split("\n")).toEqual(expected.split("\n"));
    expect(actual).toBe(expected);
  });
});
