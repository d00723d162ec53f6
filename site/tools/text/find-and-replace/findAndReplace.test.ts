import { describe, expect, it } from "vitest";
import { findAndReplace, INVALID_PATTERN_RESULT, replacementCountText, type FindAndReplaceJob } from "./findAndReplace";

const literal = { caseSensitive: false, useRegex: false };
const regex = { caseSensitive: false, useRegex: true };

describe("findAndReplace", () => {
  it.each<[string, FindAndReplaceJob, string, number]>([
    ["an empty Find matches at every position", { input: "ab", find: "", replacement: "X", ...literal }, "XaXbX", 3],
    ["literal dots match only dots", { input: "axb a.b", find: "a.b", replacement: "-", ...literal }, "axb -", 1],
    ["literal mode escapes every special", { input: "x^$\\.*+?()[]{}|y", find: "^$\\.*+?()[]{}|", replacement: "_", ...literal }, "x_y", 1],
    ["case-insensitive by default", { input: "a A", find: "A", replacement: "b", ...literal }, "b b", 2],
    ["case-sensitive on request", { input: "a A", find: "A", replacement: "b", ...literal, caseSensitive: true }, "a b", 1],
    ["$& wraps each match, also in literal mode", { input: "cat hat", find: "at", replacement: "[$&]", ...literal }, "c[at] h[at]", 2],
    ["groups, $` and $' and $$ in regex mode", { input: "k=v;", find: "(\\w)=(\\w)", replacement: "$2=$1 $$ <$`|$'>", ...regex }, "v=k $ <|;>;", 1],
    ["no match leaves the input", { input: "abc", find: "z", replacement: "y", ...regex }, "abc", 0],
    ["regex on an empty input", { input: "", find: "^", replacement: "start", ...regex }, "start", 1],
  ])("%s", (_name, job, result, count) => {
    expect(findAndReplace(job)).toEqual({ result, count });
  });

  it("reports a pattern that does not compile with a count of 0", () => {
    expect(findAndReplace({ input: "abc", find: "(a", replacement: "", ...regex })).toEqual({
      result: INVALID_PATTERN_RESULT,
      count: 0,
    });
    expect(INVALID_PATTERN_RESULT).toBe("Error: Invalid regex pattern");
  });

  it("takes the same text literally without the Regex option", () => {
    expect(findAndReplace({ input: "(a", find: "(a", replacement: "ok", ...literal })).toEqual({ result: "ok", count: 1 });
  });
});

it.each([
  [0, "0 replacements made"],
  [1, "1 replacement made"],
  [3, "3 replacements made"],
])("counts %i as ‹%s›", (count, text) => {
  expect(replacementCountText(count)).toBe(text);
});
