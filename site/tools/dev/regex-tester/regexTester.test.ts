import { describe, expect, it } from "vitest";
import {
  DEFAULT_FLAGS,
  DEFAULT_PATTERN,
  DEFAULT_TEST_STRING,
  findMatches,
  highlightSegments,
  MAX_RECORDED_MATCHES,
  patternError,
} from "./regexTester";

const texts = (pattern: string, flags: string, text: string) =>
  findMatches({ pattern, flags, text }).matches.map((match) => match.text);

describe("findMatches", () => {
  it("finds the six lower-case words of the default test string", () => {
    const run = findMatches({ pattern: DEFAULT_PATTERN, flags: DEFAULT_FLAGS, text: DEFAULT_TEST_STRING });
    expect(run.error).toBeUndefined();
    expect(run.matches).toEqual([
      { text: "ello", index: 1 },
      { text: "world", index: 6 },
      { text: "his", index: 14 },
      { text: "is", index: 18 },
      { text: "a", index: 21 },
      { text: "test", index: 23 },
    ]);
  });

  it.each<[string, string, string, string[]]>([
    ["[a-z]+", "", "Hello world", ["ello"]],
    ["[a-z]+", "gi", "Hello world", ["Hello", "world"]],
    ["", "g", "abc", []],
    ["x", "g", "abc", []],
    // Empty matches are recorded and stepped past.
    ["a*", "g", "baac", ["", "aa", "", ""]],
    ["", "g", "ab", []],
    ["(?:)", "g", "ab", ["", "", ""]],
    ["\\b", "g", "hi yo", ["", "", "", ""]],
    // In Unicode mode a step past an empty match never splits a surrogate pair.
    ["(?:)", "gu", "😀", ["", ""]],
    ["(?:)", "g", "😀", ["", "", ""]],
    ["^\\w", "gm", "ab\ncd", ["a", "c"]],
    ["a", "gy", "aab", ["a", "a"]],
  ])("/%s/%s on ‹%s› records %j", (pattern, flags, text, matches) => {
    expect(texts(pattern, flags, text)).toEqual(matches);
  });

  it("stops recording at 1,002 matches, empty ones included", () => {
    expect(findMatches({ pattern: "a", flags: "g", text: "a".repeat(5000) }).matches).toHaveLength(MAX_RECORDED_MATCHES);
    const empty = findMatches({ pattern: "x*", flags: "g", text: "y".repeat(5000) }).matches;
    expect(empty).toHaveLength(MAX_RECORDED_MATCHES);
    expect(empty.at(-1)).toEqual({ text: "", index: MAX_RECORDED_MATCHES - 1 });
    expect(findMatches({ pattern: "a", flags: "g", text: "a".repeat(1001) }).matches).toHaveLength(1001);
  });

  it.each<[string, string]>([
    ["[a-z", "g"],
    ["(", ""],
    ["a", "x"],
    ["a", "gg"],
  ])("reports the compiler's message for /%s/%s and no matches", (pattern, flags) => {
    const run = findMatches({ pattern, flags, text: "abc" });
    expect(run.matches).toEqual([]);
    expect(run.error).toBe(patternError(pattern, flags));
    expect(run.error).toMatch(/\S/);
  });
});

describe("highlightSegments", () => {
  it("keeps the text between matches unchanged and marks each match, markup included", () => {
    const text = "a <b>x</b> & <img src=x onerror=alert(1)>";
    const run = findMatches({ pattern: "<[^>]+>", flags: "g", text });
    expect(highlightSegments(text, run.matches)).toEqual([
      { text: "a ", highlighted: false },
      { text: "<b>", highlighted: true },
      { text: "x", highlighted: false },
      { text: "</b>", highlighted: true },
      { text: " & ", highlighted: false },
      { text: "<img src=x onerror=alert(1)>", highlighted: true },
    ]);
  });

  it("shows the text plain without matches, drops empty matches and cuts at the shown length", () => {
    expect(highlightSegments("abc", [])).toEqual([{ text: "abc", highlighted: false }]);
    expect(highlightSegments("", [])).toEqual([]);
    expect(highlightSegments("baac", findMatches({ pattern: "a*", flags: "g", text: "baac" }).matches)).toEqual([
      { text: "b", highlighted: false },
      { text: "aa", highlighted: true },
      { text: "c", highlighted: false },
    ]);
    // The shown start "abcd" of a longer text: a match across its end is cut, one beyond it left out.
    const matches = [
      { text: "cdef", index: 2 },
      { text: "h", index: 7 },
    ];
    expect(highlightSegments("abcd", matches)).toEqual([
      { text: "ab", highlighted: false },
      { text: "cd", highlighted: true },
    ]);
  });
});
