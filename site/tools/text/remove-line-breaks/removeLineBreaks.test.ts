import { expect, it } from "vitest";
import { removeLineBreaks, type JoinWith } from "./removeLineBreaks";

it.each<[JoinWith, string, string]>([
  ["comma", "a\n\n  b  \nc", "a, b, c"],
  ["space", "one\r\ntwo\r\n", "one two"],
  ["semicolon", "x\n\u00a0\u2003\t\ny\u2028", "x; y"],
  ["nothing", "ab\n cd \n", "abcd"],
  ["space", "", ""],
])("%s: ‹%s› gives ‹%s›", (joinWith, input, expected) => {
  expect(removeLineBreaks(input, joinWith)).toBe(expected);
});
