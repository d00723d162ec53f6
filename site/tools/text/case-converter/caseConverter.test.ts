import { describe, expect, it } from "vitest";
import { CASE_STYLES, convertCase, type CaseStyle } from "./caseConverter";

describe("convertCase", () => {
  it.each<[CaseStyle, string, string]>([
    ["upper", "Straße ǆ", "STRASSE Ǆ"],
    ["lower", "HELLO İ World", "hello i̇ world"],
    ["title", "(hello WORLD)", "(Hello World)"],
    ["title", "éCOLE _under 3rd-PARTY", "éCole _under 3rd-party"],
    ["sentence", "hello. world!again", "Hello. World!again"],
    ["sentence", "  FIRST one? second\tpart.\nthird", "  First one? Second\tpart.\nThird"],
    ["camel", "hello world", "helloWorld"],
    ["camel", "Hello, World!", "helloWorld!"],
    ["camel", "café au lait", "cafAuLait"],
    ["camel", "line one\nTwo", "lineOneTwo"],
    ["camel", "end!\n", "end!\n"],
    ["snake", "Hello World-Wide", "hello_worldwide"],
    ["snake", "  Ünïcode\t\tand  spaces ", "_ncode_and_spaces_"],
    ["kebab", "Hello World_Wide 42!", "hello-worldwide-42"],
    ["invert", "Hello, wORLD ß 1", "hELLO, World SS 1"],
    ["upper", "", ""],
    ["camel", "", ""],
  ])("%s: ‹%s› gives ‹%s›", (style, input, expected) => {
    expect(convertCase(input, style)).toBe(expected);
  });

  it("random: upper-cases a code unit only when its draw is above 0.5", () => {
    const draws = [0.9, 0.5, 0.1, 0.51, 0.2];
    let next = 0;
    expect(convertCase("abCDe", "random", () => draws[next++] ?? 0)).toBe("AbcDe");
    expect(next).toBe(5);
  });

  it("treats the two halves of a character outside the Basic Multilingual Plane separately", () => {
    // U+10400 DESERET CAPITAL LONG I has a lower-case form, but neither half on its own does.
    expect(convertCase("\u{10400}a", "invert")).toBe("\u{10400}A");
    let draws = 0;
    convertCase("😀", "random", () => (draws++, 0.9));
    expect(draws).toBe(2);
  });

  it("offers the nine styles in order with their labels", () => {
    expect(CASE_STYLES.map((style) => `${style.value}:${style.label}`)).toEqual([
      "upper:UPPERCASE",
      "lower:lowercase",
      "title:Title Case",
      "sentence:Sentence case",
      "camel:camelCase",
      "snake:snake_case",
      "kebab:kebab-case",
      "invert:iNVERT cASE",
      "random:rAnDoM",
    ]);
  });
});
