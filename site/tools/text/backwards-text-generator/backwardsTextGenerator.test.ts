import { expect, it } from "vitest";
import { reverseText, type ReverseMode } from "./backwardsTextGenerator";

it.each<[ReverseMode, string, string]>([
  ["letters", "ab\ncd", "dc\nba"],
  ["letters", "a😀b", "b\uDE00\uD83Da"],
  ["letters", "", ""],
  ["words", "a  b c", "c b  a"],
  ["words", " one two\tthree \nfour five", " three\ttwo one \nfive four"],
  ["words", "", ""],
  ["lines", "one\ntwo\n\nthree", "three\n\ntwo\none"],
  ["lines", "a\r\nb", "b\na\r"],
  ["lines", "", ""],
])("%s: ‹%s› gives ‹%s›", (mode, input, expected) => {
  expect(reverseText(input, mode)).toBe(expected);
});

it("reverses a text longer than one chunk, keeping lone surrogates", () => {
  const text = "ab😀\uD800".repeat(5000);
  expect(reverseText(text, "letters")).toBe(text.split("").reverse().join(""));
});
