// Reading number fields and writing numbers, shared by every calculator and converter.

/** Finite decimal notation as a number field holds it: sign, digits, optional fraction and exponent. */
const DECIMAL_NUMBER = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/**
 * The text read as a double ("1e5", "-2.5", ".5"); undefined for empty text, junk, "NaN", "Infinity"
 * and values too large for a double. White space around the number is ignored.
 */
export function parseFloating(text: string): number | undefined {
  const trimmed = text.trim();
  if (!DECIMAL_NUMBER.test(trimmed)) return undefined;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : undefined;
}

const LEADING_INTEGER = /^\s*([+-]?\d+)/;

/**
 * The leading, optionally signed run of decimal digits, as an exact integer ("2.9" gives 2n,
 * "1e3" gives 1n, "  -7x" gives -7n); undefined when the text starts with no digits.
 */
export function parseLeadingBigInt(text: string): bigint | undefined {
  const match = LEADING_INTEGER.exec(text);
  return match === null ? undefined : BigInt(match[1]!);
}

/**
 * The leading integer as a double: exact up to 2^53, the nearest double beyond
 * (as `parseInt(text, 10)` reads it); undefined when the text starts with no digits.
 */
export function parseLeadingInteger(text: string): number | undefined {
  const match = LEADING_INTEGER.exec(text);
  if (match === null) return undefined;
  const value = Number(match[1]!);
  // Thousands of digits overflow to Infinity; a value that large is out of every tool's range anyway.
  return Object.is(value, -0) ? 0 : value;
}

export interface IntegerRange {
  /** Taken when the text has no leading integer or it is 0. */
  readonly fallback: number;
  readonly min: number;
  readonly max: number;
}

/** The leading integer, the fallback for 0 or no digits, then clamped into [min, max]. */
export function leadingIntegerInRange(text: string, { fallback, min, max }: IntegerRange): number {
  const value = parseLeadingInteger(text);
  const chosen = value === undefined || value === 0 ? fallback : value;
  return Math.min(max, Math.max(min, chosen));
}

/** `toFixed` throws beyond this many decimals. */
export const MAX_FIXED_DECIMALS = 100;

/**
 * The value rounded from its exact binary value to `decimals` digits after the point, a tie going away
 * from zero, without grouping: 2.5 → "3" with 0 decimals, 0.125 → "0.13" with 2. From 1e21 on the
 * exponent form ("1e+21"); "NaN", "Infinity", "-Infinity" for non-finite values. The digit count is
 * clamped to 0–100.
 */
export function formatFixed(value: number, decimals: number): string {
  const digits = Math.min(MAX_FIXED_DECIMALS, Math.max(0, Math.trunc(decimals) || 0));
  return value.toFixed(digits);
}

/** The shortest decimal that reads back as the double; exponent form from 1e21 and below 1e-6. */
export function shortestNumberText(value: number): string {
  return String(value);
}

/** Commas between groups of three digits of an integer's text: "-1609344" → "-1,609,344". */
export function groupDigits(integerText: string): string {
  const negative = integerText.startsWith("-");
  const digits = negative ? integerText.slice(1) : integerText;
  const grouped = digits.replace(/\B(?=(\d{3})+(?!\d))/g, ",");
  return negative ? `-${grouped}` : grouped;
}

/**
 * Exponent form with the given significant digits: one digit, a point, the rest, "e", the exponent's
 * sign and its digits (6.2137119224e-7 with 11 digits).
 */
export function exponentText(value: number, significantDigits: number): string {
  return value.toExponential(Math.max(0, significantDigits - 1));
}

/**
 * Rounded to `significantDigits` significant digits, then written as the shortest plain decimal that reads
 * back as the rounded value (no trailing zeros): 0.039370078740157477 → "0.0393700787401575" with 15.
 */
export function significantDigitsText(value: number, significantDigits: number): string {
  return String(Number(value.toPrecision(significantDigits)));
}

/** A count with the digit grouping of the user's locale: 12345 → "12,345" in English. */
export function groupedCount(count: number | bigint): string {
  return count.toLocaleString();
}

/** A sum of money: "$" and exactly two decimals, no grouping ("$1234.50", "$-20.00"). */
export function moneyText(amount: number): string {
  return `$${formatFixed(amount, 2)}`;
}

/** A percentage with exactly two decimals and "%": "37.50%". */
export function percentText(percentage: number): string {
  return `${formatFixed(percentage, 2)}%`;
}

/** "1 year", "2 years", "0 days": the noun with "s" unless the count is exactly 1. */
export function countOf(count: number, noun: string): string {
  return `${count} ${pluralNoun(count, noun)}`;
}

/** "1,234 days", "1 day": `countOf` with the count grouped in the user's locale. */
export function groupedCountOf(count: number, noun: string): string {
  return `${groupedCount(count)} ${pluralNoun(count, noun)}`;
}

function pluralNoun(count: number, noun: string): string {
  return count === 1 ? noun : `${noun}s`;
}
