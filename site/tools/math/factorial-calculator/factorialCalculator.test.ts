import { expect, it } from "vitest";
import { isLongResult } from "../IntegerResultDisplay";
import { factorialDigits } from "./factorialCalculator";

it.each([
  ["0", "1"],
  ["1", "1"],
  ["5", "120"],
  ["20", "2432902008176640000"],
  ["25", "15511210043330985984000000"],
  ["30", "265252859812191058636308480000000"],
  ["2.9", "2"],
  ["1e3", "1"],
  [" 7x", "5040"],
])("%j! = %s", (text, digits) => {
  expect(factorialDigits(text)).toBe(digits);
});

it("works out 1000! in full", () => {
  const digits = factorialDigits("1000")!;
  expect(digits).toHaveLength(2568);
  expect(digits.startsWith("402387260077093773543702433923003985719374864210")).toBe(true);
  // 1000! has 249 factors of 5, so it ends in exactly 249 zeros.
  expect(digits.endsWith(`2${"0".repeat(249)}`)).toBe(true);
  expect(BigInt(digits)).toBe(1000n * BigInt(factorialDigits("999")!));
});

it.each(["1001", "-1", "", "abc", "1".repeat(400)])("does nothing for %j", (text) => {
  expect(factorialDigits(text)).toBeUndefined();
});

it("sets 25! in the large type and 30! in the small one", () => {
  expect(isLongResult(factorialDigits("25")!)).toBe(false);
  expect(isLongResult(factorialDigits("30")!)).toBe(true);
  expect(isLongResult("9".repeat(30))).toBe(false);
  expect(isLongResult("9".repeat(31))).toBe(true);
});
