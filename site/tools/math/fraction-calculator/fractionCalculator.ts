import { formatFixed, parseLeadingBigInt } from "../../kits/numbers";
import type { ArithmeticOperation } from "../arithmetic";

export interface FractionResult {
  /** "5/6": the reduced fraction, its signs where the arithmetic left them ("3/-2"). */
  readonly fraction: string;
  /** The unreduced quotient with 6 decimals. */
  readonly decimal: string;
}

interface FractionTexts {
  readonly numerator1: string;
  readonly denominator1: string;
  readonly numerator2: string;
  readonly denominator2: string;
}

function absolute(value: bigint): bigint {
  return value < 0n ? -value : value;
}

/** Greatest common divisor of two non-negative integers by Euclid's remainder rule; gcd(a, 0) = a. */
export function greatestCommonDivisor(a: bigint, b: bigint): bigint {
  while (b !== 0n) [a, b] = [b, a % b];
  return a;
}

const DECIMAL_PLACES = 6;

/**
 * n / d with 6 decimals, worked out in doubles. Integers past the double range would make that
 * "NaN" or "Infinity", so the quotient is then rounded exactly instead, a tie going away from zero.
 */
function quotientText(numerator: bigint, denominator: bigint): string {
  const quotient = Number(numerator) / Number(denominator);
  if (Number.isFinite(quotient)) return formatFixed(quotient, DECIMAL_PLACES);
  const scaled = absolute(numerator) * 10n ** BigInt(DECIMAL_PLACES);
  const divisor = absolute(denominator);
  let rounded = scaled / divisor;
  if (2n * (scaled % divisor) >= divisor) rounded += 1n;
  const digits = rounded.toString().padStart(DECIMAL_PLACES + 1, "0");
  const sign = numerator < 0n !== denominator < 0n ? "-" : "";
  return `${sign}${digits.slice(0, -DECIMAL_PLACES)}.${digits.slice(-DECIMAL_PLACES)}`;
}

type Fraction = readonly [numerator: bigint, denominator: bigint];

function unreduced(operation: ArithmeticOperation, n1: bigint, d1: bigint, n2: bigint, d2: bigint): Fraction {
  switch (operation) {
    case "add":
      return [n1 * d2 + n2 * d1, d1 * d2];
    case "subtract":
      return [n1 * d2 - n2 * d1, d1 * d2];
    case "multiply":
      return [n1 * n2, d1 * d2];
    case "divide":
      return [n1 * d2, d1 * n2];
  }
}

/**
 * The two fractions combined, or undefined when a field holds no integer, a denominator is 0 or a
 * division is by a zero fraction. Fields are read by their leading integer ("2.7" counts as 2), exactly.
 */
export function calculateFraction(texts: FractionTexts, operation: ArithmeticOperation): FractionResult | undefined {
  const n1 = parseLeadingBigInt(texts.numerator1);
  const d1 = parseLeadingBigInt(texts.denominator1);
  const n2 = parseLeadingBigInt(texts.numerator2);
  const d2 = parseLeadingBigInt(texts.denominator2);
  if (n1 === undefined || d1 === undefined || n2 === undefined || d2 === undefined) return undefined;
  if (d1 === 0n || d2 === 0n || (operation === "divide" && n2 === 0n)) return undefined;

  const [numerator, denominator] = unreduced(operation, n1, d1, n2, d2);

  const divisor = greatestCommonDivisor(absolute(numerator), absolute(denominator));
  const fraction = numerator === 0n ? "0/1" : `${numerator / divisor}/${denominator / divisor}`;
  return { fraction, decimal: quotientText(numerator, denominator) };
}
