import { describe, expect, it } from "vitest";
import type { SecureWords } from "../../kits/random";
import {
  cardDigits,
  detectIssuer,
  generateCardNumber,
  groupCardNumber,
  ISSUERS,
  luhnCheckDigit,
  passesLuhn,
} from "./cards";

describe("Luhn", () => {
  it.each([
    ["7992739871", 3],
    ["411111111111111", 1],
    ["37828224631000", 5],
    ["", 0],
  ])("the check digit of %s is %i", (partial, digit) => {
    expect(luhnCheckDigit(partial)).toBe(digit);
  });

  it.each([
    ["79927398713", true],
    ["79927398710", false],
    ["4111111111111111", true],
    ["4111111111111112", false],
    ["378282246310005", true],
    ["6011111111111117", true],
    ["0000000000", true],
  ])("%s passes: %s", (digits, passes) => {
    expect(passesLuhn(digits)).toBe(passes);
  });
});

describe("generated numbers", () => {
  it.each(ISSUERS.map((issuer) => [issuer.label, issuer] as const))(
    "%s numbers pass the validator with their issuer and length",
    (label, issuer) => {
      const prefixesSeen = new Set<string>();
      for (let draw = 0; draw < 500; draw++) {
        const digits = generateCardNumber(issuer);
        expect(digits).toMatch(/^\d+$/);
        expect(digits).toHaveLength(issuer.length);
        expect(passesLuhn(digits)).toBe(true);
        const detected = detectIssuer(digits);
        expect(detected.name).toBe(label);
        expect(detected.expectedLength.split(/, or |, /)).toContain(String(issuer.length));
        prefixesSeen.add(issuer.prefixes.find((prefix) => digits.startsWith(prefix))!);
      }
      expect([...prefixesSeen].sort()).toEqual([...issuer.prefixes].sort());
    },
  );

  it("draws every digit from the secure source", () => {
    // A source that always gives word 7: the prefix index is 7 mod 5 (so "53"), every digit 7.
    const sevens: SecureWords = (words) => words.fill(7);
    expect(generateCardNumber(ISSUERS[1]!, sevens)).toBe("5377777777777779");
  });
});

describe("issuer detection", () => {
  it.each([
    ["4000000000", "Visa", "13, 16, or 19", "#1a1f71"],
    ["5100000000", "Mastercard", "16", "#eb001b"],
    ["5599999999", "Mastercard", "16", "#eb001b"],
    ["2221000000", "Mastercard", "16", "#eb001b"],
    ["2799999999", "Mastercard", "16", "#eb001b"],
    ["3400000000", "American Express", "15", "#006fcf"],
    ["3700000000", "American Express", "15", "#006fcf"],
    ["6011000000", "Discover", "16", "#ff6000"],
    ["6500000000", "Discover", "16", "#ff6000"],
    ["3528000000", "JCB", "13-19", "#0e4c96"],
    ["3530111333", "JCB", "13-19", "#0e4c96"],
    ["3589999999", "JCB", "13-19", "#0e4c96"],
    ["3000000000", "Diners Club", "13-19", "#0079be"],
    ["3059999999", "Diners Club", "13-19", "#0079be"],
    ["3600000000", "Diners Club", "13-19", "#0079be"],
    ["3800000000", "Diners Club", "13-19", "#0079be"],
    ["3060000000", "Unknown", "13-19", "var(--text-muted)"],
    ["3527999999", "Unknown", "13-19", "var(--text-muted)"],
    ["3590000000", "Unknown", "13-19", "var(--text-muted)"],
    ["5000000000", "Unknown", "13-19", "var(--text-muted)"],
    ["5600000000", "Unknown", "13-19", "var(--text-muted)"],
    ["2100000000", "Unknown", "13-19", "var(--text-muted)"],
    ["2800000000", "Unknown", "13-19", "var(--text-muted)"],
    ["6010000000", "Unknown", "13-19", "var(--text-muted)"],
    ["6400000000", "Unknown", "13-19", "var(--text-muted)"],
    ["", "Unknown", "13-19", "var(--text-muted)"],
  ])("%s is %s", (digits, name, expectedLength, colour) => {
    expect(detectIssuer(digits)).toEqual({ name, expectedLength, colour });
  });
});

describe("grouping", () => {
  it.each([
    ["378282246310005", true, "3782 822463 10005"],
    ["3782822463100051234", true, "3782 822463 10005"],
    ["37828", true, "3782 8"],
    ["3782822", true, "3782 822"],
    ["4111111111111111", false, "4111 1111 1111 1111"],
    ["4111111111111111234", false, "4111 1111 1111 1111 234"],
    ["41111", false, "4111 1"],
    ["", false, ""],
  ])("%s (American Express: %s) reads %s", (digits, isAmex, grouped) => {
    expect(groupCardNumber(digits, isAmex)).toBe(grouped);
  });

  it.each([
    ["4111 1111-1111/1111", "4111111111111111"],
    ["abc", ""],
    ["12345678901234567890123", "1234567890123456789"],
    ["١٢٣ 45", "45"],
  ])("keeps the digits of %j: %j", (text, digits) => {
    expect(cardDigits(text)).toBe(digits);
  });
});
