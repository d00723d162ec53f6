import { describe, expect, it } from "vitest";
import { binaryNotation } from "../binary-converter/binaryNotation";
import { hexNotation } from "../hex-converter/hexNotation";
import { octalNotation } from "../octal-converter/octalNotation";
import { convertRadix, outputName, type RadixDirection, type RadixNotation } from "./radixConverter";

const notations = { binary: binaryNotation, hex: hexNotation, octal: octalNotation };

describe("converting", () => {
  it.each<[keyof typeof notations, RadixDirection, string, string]>([
    ["binary", "toRadix", "42", "101010"],
    ["binary", "toRadix", "-1", "1".repeat(32)],
    ["binary", "toRadix", "−1", "Error: Invalid decimal number"],
    ["binary", "toRadix", "4294967296", "0"],
    ["binary", "toRadix", "4294967297", "1"],
    ["binary", "toRadix", "-4294967296", "0"],
    ["binary", "toRadix", "1e3", "1"],
    ["binary", "toRadix", "18446744073709551617", "0"],
    ["binary", "fromRadix", "101010", "42"],
    ["binary", "fromRadix", "-101", "-5"],
    ["binary", "fromRadix", "2", "Error: Invalid binary number"],
    ["binary", "fromRadix", "1".repeat(64), "18446744073709552000"],
    ["binary", "fromRadix", "1".repeat(80), "1.2089258196146292e+24"],
    ["hex", "toRadix", "255", "FF"],
    ["hex", "toRadix", "-255", "-FF"],
    ["hex", "toRadix", "4294967296", "100000000"],
    ["hex", "toRadix", "18446744073709551615", "10000000000000000"],
    ["hex", "toRadix", "0x10", "0"],
    ["hex", "fromRadix", "0xff", "255"],
    ["hex", "fromRadix", "ff", "255"],
    ["hex", "fromRadix", " -0XfF!", "-255"],
    ["hex", "fromRadix", "g", "Error: Invalid hexadecimal number"],
    ["octal", "toRadix", "64", "100"],
    ["octal", "toRadix", "-64", "-100"],
    ["octal", "toRadix", "abc", "Error: Invalid decimal number"],
    ["octal", "fromRadix", "100", "64"],
    ["octal", "fromRadix", "8", "Error: Invalid octal number"],
    ["octal", "fromRadix", "178", "15"],
  ])("%s %s ‹%s› gives %s", (page, direction, input, result) => {
    const conversion = convertRadix(notations[page], direction, input);
    expect(conversion.result).toBe(result);
    expect(conversion.failed).toBe(result.startsWith("Error: "));
  });

  it("refuses a decimal too large for a double instead of writing a wrong value", () => {
    expect(convertRadix(hexNotation, "toRadix", "9".repeat(400)).result).toBe("Error: Invalid decimal number");
    expect(convertRadix(binaryNotation, "fromRadix", "1".repeat(2000)).result).toBe("Error: Invalid binary number");
  });
});

describe("the formula line", () => {
  it.each<[RadixNotation, RadixDirection, string, string]>([
    [binaryNotation, "toRadix", "42", "42₁₀ = 101010₂"],
    [binaryNotation, "fromRadix", "2", "2₂ = Error: Invalid binary number₁₀"],
    [binaryNotation, "toRadix", " x", " x₁₀ = Error: Invalid decimal number₂"],
    [hexNotation, "fromRadix", "0xff", "0xff₁₆ = 255₁₀"],
    [hexNotation, "toRadix", "255", "255₁₀ = FF₁₆"],
    [octalNotation, "toRadix", "64", "64₁₀ = 100₈"],
    [octalNotation, "fromRadix", "", "₈ = Error: Invalid octal number₁₀"],
  ])("%#: %s", (notation, direction, input, formula) => {
    expect(convertRadix(notation, direction, input).formula).toBe(formula);
  });
});

it.each<[RadixNotation, string, string]>([
  [binaryNotation, "Binary", "Decimal"],
  [hexNotation, "Hexadecimal", "Decimal"],
  [octalNotation, "Octal", "Decimal"],
])("the result label names the output: %#", (notation, toRadix, fromRadix) => {
  expect(outputName(notation, "toRadix")).toBe(toRadix);
  expect(outputName(notation, "fromRadix")).toBe(fromRadix);
});
