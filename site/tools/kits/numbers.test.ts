import { describe, expect, it } from "vitest";
import {
  countOf,
  exponentText,
  formatFixed,
  groupDigits,
  groupedCount,
  leadingIntegerInRange,
  moneyText,
  parseFloating,
  parseLeadingBigInt,
  parseLeadingInteger,
  significantDigitsText,
} from "./numbers";

describe("reading fields", () => {
  it.each<[string, number | undefined]>([
    ["12", 12],
    [" -2.5 ", -2.5],
    ["+.5", 0.5],
    ["1e5", 100000],
    ["3.", 3],
    ["", undefined],
    ["   ", undefined],
    ["-", undefined],
    ["12abc", undefined],
    ["NaN", undefined],
    ["Infinity", undefined],
    ["1e400", undefined],
    ["0x10", undefined],
    ["1,000", undefined],
  ])("floating ‹%s› is %s", (text, value) => {
    expect(parseFloating(text)).toBe(value);
  });

  it.each<[string, number | undefined]>([
    ["2.9", 2],
    ["1e3", 1],
    ["  -7x", -7],
    ["+5", 5],
    ["-0", 0],
    ["12345678901234567890", 12345678901234567000],
    ["abc", undefined],
    ["", undefined],
    [".5", undefined],
    ["- 5", undefined],
  ])("leading integer ‹%s› is %s", (text, value) => {
    expect(parseLeadingInteger(text)).toBe(value);
  });

  it("reads a leading integer of any length exactly", () => {
    expect(parseLeadingBigInt("123456789012345678901234567890.7")).toBe(123456789012345678901234567890n);
    expect(parseLeadingBigInt("-0012")).toBe(-12n);
    expect(parseLeadingBigInt("x1")).toBeUndefined();
  });

  it.each<[string, number]>([
    ["", 8],
    ["0", 8],
    ["junk", 8],
    ["3.7", 3],
    ["-4", 1],
    ["500", 128],
  ])("integer ‹%s› with default 8 in 1–128 is %s", (text, value) => {
    expect(leadingIntegerInRange(text, { fallback: 8, min: 1, max: 128 })).toBe(value);
  });
});

describe("writing numbers", () => {
  it.each<[number, number, string]>([
    [1 / 3, 2, "0.33"],
    [2.5, 0, "3"],
    [-2.5, 0, "-3"],
    [0.125, 2, "0.13"],
    // 1.005 is just below 1.005 in binary, so it rounds down.
    [1.005, 2, "1.00"],
    [1e21, 2, "1e+21"],
    [Infinity, 2, "Infinity"],
    [NaN, 6, "NaN"],
    [1, 150, `1.${"0".repeat(100)}`],
    [1, -3, "1"],
  ])("%s with %s decimals is %s", (value, decimals, text) => {
    expect(formatFixed(value, decimals)).toBe(text);
  });

  it("groups digits, writes significant digits and exponents", () => {
    expect(groupDigits("1609344")).toBe("1,609,344");
    expect(groupDigits("-999")).toBe("-999");
    expect(groupDigits("-1000")).toBe("-1,000");
    expect(significantDigitsText(0.039370078740157477, 15)).toBe("0.0393700787401575");
    expect(significantDigitsText(63360.00000000001, 15)).toBe("63360");
    expect(exponentText(6.213711922373339e-7, 11)).toBe("6.2137119224e-7");
    expect(exponentText(1125899906842624, 11)).toBe("1.1258999068e+15");
  });

  it("writes counts, money and plurals", () => {
    expect(groupedCount(1234567)).toBe("1,234,567");
    expect(moneyText(0.125)).toBe("$0.13");
    expect(moneyText(-20)).toBe("$-20.00");
    expect([countOf(1, "day"), countOf(0, "day"), countOf(2, "month")]).toEqual(["1 day", "0 days", "2 months"]);
  });
});
