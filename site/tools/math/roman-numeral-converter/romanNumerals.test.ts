import { expect, it } from "vitest";
import { decimalToRoman, romanToDecimal, toRoman } from "./romanNumerals";

it.each<[string, string | undefined]>([
  ["1994", "MCMXCIV"],
  ["3999", "MMMCMXCIX"],
  ["1", "I"],
  ["4", "IV"],
  ["49", "XLIX"],
  ["444", "CDXLIV"],
  ["12.7", "XII"],
  ["4000", undefined],
  ["0", undefined],
  ["-5", undefined],
  ["", undefined],
])("decimal %s gives %s", (text, numeral) => {
  expect(decimalToRoman(text)).toBe(numeral);
});

it.each<[string, string]>([
  ["MCMXCIV", "1994"],
  ["mcmxciv", "1994"],
  ["MmXxIv", "2024"],
  ["", "0"],
  // No check of the numeral's form.
  ["IIII", "4"],
  ["IC", "99"],
  ["VX", "5"],
  ["MMMM", "4000"],
  ["XIV ", "NaN"],
  [" XIV", "NaN"],
  ["X1", "NaN"],
  ["ı", "NaN"],
  ["Ⅻ", "NaN"],
])("numeral ‹%s› gives %s", (text, decimal) => {
  expect(romanToDecimal(text)).toBe(decimal);
});

it("reads back every numeral it writes", () => {
  for (let n = 1; n <= 3999; n++) expect(romanToDecimal(toRoman(n))).toBe(String(n));
});
