import { describe, expect, it } from "vitest";
import { codesToText, textToCodes, type AsciiSeparator } from "./asciiConverter";

describe("text to codes", () => {
  it.each<[string, AsciiSeparator, string]>([
    ["Hello", "space", "72 101 108 108 111"],
    ["Hello", "comma", "72, 101, 108, 108, 111"],
    ["Hi", "newline", "72\n105"],
    ["é", "space", "233"],
    ["😀", "space", "128512"],
    ["a😀b", "comma", "97, 128512, 98"],
    [" \t", "space", "32 9"],
    ["", "space", ""],
    ["\uD83D", "space", "55357"],
  ])("‹%s› with %s gives ‹%s›", (text, separator, codes) => {
    expect(textToCodes(text, separator)).toBe(codes);
  });
});

describe("codes to text", () => {
  it.each<[string, AsciiSeparator, string]>([
    ["72 101 108 108 111", "space", "Hello"],
    ["  72\t101\n\n108  ", "space", "Hel"],
    ["72,101, 108", "comma", "Hel"],
    ["72 ,  101", "comma", "He"],
    ["72\n 101 \r\n108", "newline", "Hel"],
    ["0x41", "space", "A"],
    ["0X61 0x7a", "space", "az"],
    ["65abc 66.9", "space", "AB"],
    ["+67", "space", "C"],
    ["72 101", "comma", "H"],
    ["233", "space", "é"],
    ["128512", "space", "😀"],
    ["55357 56832", "space", "😀"],
    ["1114111", "space", "\u{10FFFF}"],
    ["0", "space", "\0"],
  ])("‹%s› with %s gives ‹%s›", (codes, separator, text) => {
    expect(codesToText(codes, separator)).toBe(text);
  });

  it.each<[string, AsciiSeparator]>([
    ["72 x", "space"],
    ["", "space"],
    ["   ", "comma"],
    ["72,,101", "comma"],
    ["72,101,", "comma"],
    ["72\n\n101", "newline"],
    ["0x", "space"],
    ["0xg", "space"],
    ["-1", "space"],
    ["1114112", "space"],
    ["99999999999999999999", "space"],
    ["1".repeat(400), "space"],
  ])("‹%s› with %s is refused", (codes, separator) => {
    expect(codesToText(codes, separator)).toBe("Error: Invalid ASCII codes");
  });

  it("reads back what the other direction wrote", () => {
    const text = "Grüße, 世界 😀!\n";
    for (const separator of ["space", "comma", "newline"] as const) {
      expect(codesToText(textToCodes(text, separator), separator)).toBe(text);
    }
  });
});
