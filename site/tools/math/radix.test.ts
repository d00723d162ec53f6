import { describe, expect, it } from "vitest";
import { parseRadix, radixText } from "./radix";

describe("parseRadix", () => {
  it.each<[string, number, number | undefined]>([
    ["42abc", 10, 42],
    ["1e3", 10, 1],
    ["102", 2, 2],
    [" \t\n -17", 10, -17],
    ["+8", 10, 8],
    ["0xff", 16, 255],
    ["0XFF", 16, 255],
    ["-0x1A", 16, -26],
    ["ff", 16, 255],
    ["0x10", 10, 0],
    ["0b101", 2, 0],
    ["Zz", 36, 36 * 35 + 35],
    ["777", 8, 511],
    ["8", 8, undefined],
    ["2", 2, undefined],
    ["0x", 16, undefined],
    ["", 10, undefined],
    ["   ", 10, undefined],
    ["-", 10, undefined],
    ["+-1", 10, undefined],
    ["- 1", 10, undefined],
    ["abc", 10, undefined],
    ["٣", 10, undefined],
  ])("‹%s› in radix %i reads %s", (text, radix, value) => {
    expect(parseRadix(text, radix)).toBe(value);
  });

  it("is exact to 2^53 and rounds to the nearest double beyond", () => {
    expect(parseRadix("9007199254740993", 10)).toBe(9007199254740992);
    expect(parseRadix("9007199254740995", 10)).toBe(9007199254740996);
    expect(parseRadix("1".repeat(64), 2)).toBe(2 ** 64);
    expect(parseRadix("1" + "0".repeat(12) + "1", 32)).toBe(2 ** 65);
    expect(parseRadix((2n ** 70n + 1n).toString(3), 3)).toBe(2 ** 70);
    expect(parseRadix(`1${"0".repeat(300)}`, 10)).toBe(1e300);
  });

  it("refuses values beyond the largest double, however many digits they have", () => {
    expect(parseRadix("1".repeat(400), 10)).toBeUndefined();
    expect(parseRadix(`1${"0".repeat(1024)}`, 2)).toBeUndefined();
    expect(parseRadix("7".repeat(200_000), 8)).toBeUndefined();
    expect(parseRadix(`${"0".repeat(5000)}12`, 10)).toBe(12);
  });
});

describe("radixText", () => {
  it.each<[number, number, string]>([
    [255, 2, "11111111"],
    [255, 16, "ff"],
    [-255, 16, "-ff"],
    [35, 36, "z"],
    [0, 8, "0"],
    [-0, 2, "0"],
    [-0, 10, "0"],
    [2 ** 64, 16, "10000000000000000"],
    [2 ** 70, 3, (2n ** 70n).toString(3)],
    [1e21, 10, "1e+21"],
    [123456789012345680000, 10, "123456789012345680000"],
  ])("%s in radix %i is %s", (value, radix, text) => {
    expect(radixText(value, radix)).toBe(text);
  });
});
