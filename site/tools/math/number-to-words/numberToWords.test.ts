import { describe, expect, it } from "vitest";
import { capitaliseWords, numberToWords } from "./numberToWords";

describe("numberToWords", () => {
  it.each<[string, string]>([
    ["1234", "one thousand two hundred thirty-four"],
    ["-56.78", "negative fifty-six point seven eight"],
    ["1000000", "one million"],
    ["100", "one hundred"],
    ["0.05", "zero point zero five"],
    ["007", "seven"],
    ["0", "zero"],
    ["-0", "zero"],
    ["000", "zero"],
    ["-0.5", "negative zero point five"],
    [".5", "zero point five"],
    ["5.", "five"],
    ["  42  ", "forty-two"],
    ["11", "eleven"],
    ["19", "nineteen"],
    ["20", "twenty"],
    ["90", "ninety"],
    ["101", "one hundred one"],
    ["110", "one hundred ten"],
    ["999", "nine hundred ninety-nine"],
    ["1001", "one thousand one"],
    ["1000001", "one million one"],
    ["2000000300", "two billion three hundred"],
    ["1000000000000", "one trillion"],
    [
      "999999999999999",
      "nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million " +
        "nine hundred ninety-nine thousand nine hundred ninety-nine",
    ],
    ["0000000000000001", "one"],
    ["3.1400", "three point one four zero zero"],
  ])("‹%s› is %s", (text, words) => {
    expect(numberToWords(text)).toEqual({ text: words, converted: true });
  });

  it.each<[string, string]>([
    ["1000000000000000", "Number too large"],
    ["-1234567890123456.5", "Number too large"],
    ["abc", "Invalid number"],
    ["", "Invalid number"],
    ["   ", "Invalid number"],
    ["-", "Invalid number"],
    [".", "Invalid number"],
    ["1.2.3", "Invalid number"],
    ["12abc", "Invalid number"],
    ["1 000", "Invalid number"],
    ["1,000", "Invalid number"],
    ["1e3", "Invalid number"],
    ["0x1F", "Invalid number"],
    ["0b101", "Invalid number"],
    ["0o17", "Invalid number"],
    ["Infinity", "Invalid number"],
    ["+5", "Invalid number"],
    ["--5", "Invalid number"],
    ["٣", "Invalid number"],
  ])("‹%s› gives %s", (text, result) => {
    expect(numberToWords(text)).toEqual({ text: result, converted: false });
  });
});

it.each<[string, string]>([
  ["one thousand two hundred thirty-four", "One Thousand Two Hundred Thirty-four"],
  ["negative zero point five", "Negative Zero Point Five"],
  ["zero", "Zero"],
])("‹%s› shows as ‹%s›", (words, shown) => {
  expect(capitaliseWords(words)).toBe(shown);
});
