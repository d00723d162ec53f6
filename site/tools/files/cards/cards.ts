// Test card numbers: the issuers' number shapes, the Luhn check digit, issuer detection and the way
// numbers are grouped for reading.

import { secureIndexes, type SecureWords } from "../../kits/random";

export type IssuerValue = "visa" | "mastercard" | "amex" | "discover";

export interface Issuer {
  readonly value: IssuerValue;
  readonly label: string;
  readonly prefixes: readonly string[];
  readonly length: number;
}

export const ISSUERS: readonly Issuer[] = [
  { value: "visa", label: "Visa", prefixes: ["4"], length: 16 },
  { value: "mastercard", label: "Mastercard", prefixes: ["51", "52", "53", "54", "55"], length: 16 },
  { value: "amex", label: "American Express", prefixes: ["34", "37"], length: 15 },
  { value: "discover", label: "Discover", prefixes: ["6011", "65"], length: 16 },
];

export function issuerOf(value: IssuerValue): Issuer {
  return ISSUERS.find((issuer) => issuer.value === value)!;
}

/** The sum of the Luhn walk from the last digit, doubling the digits at odd positions from the end when `doubleLast`. */
function luhnSum(digits: string, doubleLast: boolean): number {
  let sum = 0;
  for (let index = digits.length - 1, doubled = doubleLast; index >= 0; index--, doubled = !doubled) {
    const digit = digits.charCodeAt(index) - 48;
    const value = doubled ? digit * 2 : digit;
    sum += value > 9 ? value - 9 : value;
  }
  return sum;
}

/** The digit that makes the partial number pass the Luhn check when appended. */
export function luhnCheckDigit(partial: string): number {
  return (10 - (luhnSum(partial, true) % 10)) % 10;
}

/** Whether the digits pass the Luhn check. */
export function passesLuhn(digits: string): boolean {
  return luhnSum(digits, false) % 10 === 0;
}

/** A test number of the issuer's shape: a prefix, random digits, and the Luhn check digit last. */
export function generateCardNumber(issuer: Issuer, fillWords?: SecureWords): string {
  const prefix = issuer.prefixes[secureIndexes(1, issuer.prefixes.length, fillWords)[0]!]!;
  const body = prefix + secureIndexes(issuer.length - 1 - prefix.length, 10, fillWords).join("");
  return body + String(luhnCheckDigit(body));
}

export interface DetectedIssuer {
  readonly name: string;
  readonly expectedLength: string;
  /** The colour of the issuer's name; the muted text colour for an unknown one. */
  readonly colour: string;
}

const inRange = (digits: string, count: number, low: number, high: number) => {
  if (digits.length < count) return false;
  const lead = Number(digits.slice(0, count));
  return lead >= low && lead <= high;
};

const DETECTION: readonly (DetectedIssuer & { readonly matches: (digits: string) => boolean })[] = [
  { name: "Visa", expectedLength: "13, 16, or 19", colour: "#1a1f71", matches: (d) => d.startsWith("4") },
  {
    name: "Mastercard",
    expectedLength: "16",
    colour: "#eb001b",
    matches: (d) => inRange(d, 2, 51, 55) || inRange(d, 2, 22, 27),
  },
  { name: "American Express", expectedLength: "15", colour: "#006fcf", matches: (d) => /^3[47]/.test(d) },
  { name: "Discover", expectedLength: "16", colour: "#ff6000", matches: (d) => /^(?:6011|65)/.test(d) },
  { name: "JCB", expectedLength: "13-19", colour: "#0e4c96", matches: (d) => inRange(d, 4, 3528, 3589) },
  {
    name: "Diners Club",
    expectedLength: "13-19",
    colour: "#0079be",
    matches: (d) => inRange(d, 3, 300, 305) || /^3[68]/.test(d),
  },
];

export const UNKNOWN_ISSUER: DetectedIssuer = { name: "Unknown", expectedLength: "13-19", colour: "var(--text-muted)" };

/** The issuer named by the number's first digits: the first rule that matches, in the table's order. */
export function detectIssuer(digits: string): DetectedIssuer {
  const found = DETECTION.find((rule) => rule.matches(digits));
  return found === undefined ? UNKNOWN_ISSUER : { name: found.name, expectedLength: found.expectedLength, colour: found.colour };
}

export const AMEX_NAME = "American Express";

/**
 * The digits grouped for reading: 4-6-5 for American Express (digits after the fifteenth are not
 * shown), otherwise fours from the left, the last group possibly shorter.
 */
export function groupCardNumber(digits: string, isAmex: boolean): string {
  if (isAmex) return [digits.slice(0, 4), digits.slice(4, 10), digits.slice(10, 15)].filter((group) => group !== "").join(" ");
  return digits.match(/\d{1,4}/g)?.join(" ") ?? "";
}

export const MAX_CARD_DIGITS = 19;
/** The validator shows its result from this many digits on. */
export const MIN_CHECKED_DIGITS = 8;

/** The digits of the field's text, at most the first 19. */
export function cardDigits(text: string): string {
  return text.replace(/\D/g, "").slice(0, MAX_CARD_DIGITS);
}
