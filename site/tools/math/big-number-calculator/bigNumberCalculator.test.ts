import { describe, expect, it } from "vitest";
import type { ArithmeticOperation } from "../arithmetic";
import { calculateBigNumber, parseBigInteger } from "./bigNumberCalculator";

describe("parseBigInteger", () => {
  it.each<[string, bigint]>([
    ["", 0n],
    ["  \n ", 0n],
    ["123", 123n],
    ["+123", 123n],
    ["-123", -123n],
    ["007", 7n],
    ["-0", 0n],
    [" \t42\n", 42n],
    ["0x1f", 31n],
    ["0XFF", 255n],
    ["0o17", 15n],
    ["0O7", 7n],
    ["0b101", 5n],
    ["0B1", 1n],
    ["123456789012345678901234567890", 123456789012345678901234567890n],
  ])("reads %j as %i", (text, value) => {
    expect(parseBigInteger(text)).toBe(value);
  });

  it.each([
    "1.5",
    "1e5",
    "1 000",
    "12\n34",
    "1,000",
    "1_000",
    "-0x10",
    "+0b1",
    "0x",
    "0xg",
    "0o8",
    "0b2",
    "+",
    "-",
    "--1",
    "abc",
    "NaN",
    "Infinity",
    "١٢٣",
    "１２３",
  ])("refuses %j", (text) => {
    expect(parseBigInteger(text)).toBeUndefined();
  });
});

describe("calculateBigNumber", () => {
  it.each<[string, ArithmeticOperation, string, string]>([
    ["9".repeat(20), "add", "1", `1${"0".repeat(20)}`],
    ["0x10", "multiply", "2", "32"],
    ["-7", "divide", "2", "-3"],
    ["7", "divide", "-2", "-3"],
    ["-7", "divide", "-2", "3"],
    ["1", "divide", "2", "0"],
    ["", "add", "", "0"],
    ["5", "subtract", "12", "-7"],
    ["-99999999999999999999", "multiply", "99999999999999999999", "-9999999999999999999800000000000000000001"],
    ["12", "divide", "0x0", "Error: Division by zero"],
    ["0", "divide", "", "Error: Division by zero"],
    ["1.5", "add", "1", "Error: Invalid number format"],
    ["1", "divide", "0.0", "Error: Invalid number format"],
  ])("%s %s %s = %s", (a, operation, b, result) => {
    expect(calculateBigNumber({ a, b, operation })).toBe(result);
  });
});
