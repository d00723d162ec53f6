import { expect, it } from "vitest";
import { gcdFormula, gcdText } from "./gcd";

const tooLongForADouble = "9".repeat(400);

it.each<[string, string, string | undefined]>([
  ["48", "18", "6"],
  ["18", "48", "6"],
  ["-12", "8", "4"],
  ["-12", "-8", "4"],
  ["0", "5", "5"],
  ["5", "0", "5"],
  ["0", "0", "0"],
  ["17", "5", "1"],
  // The leading integer of each text.
  ["12.9", "8x", "4"],
  // Double-precision integers: 2^53 + 1 reads as 2^53.
  ["9007199254740993", "1024", "1024"],
  ["1000000000000000000000", "3000000000000000000000", "1e+21"],
  ["", "5", undefined],
  ["abc", "5", undefined],
  ["5", "-", undefined],
  [tooLongForADouble, "5", undefined],
])("GCD(%s, %s) = %s", (a, b, result) => {
  expect(gcdText(a, b)).toBe(result);
});

it("spells out the computation with the texts as typed", () => {
  expect(gcdFormula("48", "18", "6")).toBe("GCD(48, 18) = 6");
  expect(gcdFormula("-12.5", "8", "4")).toBe("GCD(-12.5, 8) = 4");
});
