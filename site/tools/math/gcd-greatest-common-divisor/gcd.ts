import { parseLeadingInteger, shortestNumberText } from "../../kits/numbers";

/**
 * The leading integers of both texts, or undefined when either has none (or is too long for a double,
 * whose infinity has no divisors).
 */
export function readIntegerPair(firstText: string, secondText: string): [number, number] | undefined {
  const first = parseLeadingInteger(firstText);
  const second = parseLeadingInteger(secondText);
  if (first === undefined || second === undefined || !Number.isFinite(first) || !Number.isFinite(second)) return undefined;
  return [first, second];
}

/** Euclid's algorithm on the magnitudes of two finite integers (doubles); gcd(0, 0) = 0. */
export function greatestCommonDivisor(first: number, second: number): number {
  let a = Math.abs(first);
  let b = Math.abs(second);
  while (b !== 0) [a, b] = [b, a % b];
  return a;
}

/** The GCD of the two typed integers, written out; undefined when either is not a number. */
export function gcdText(firstText: string, secondText: string): string | undefined {
  const pair = readIntegerPair(firstText, secondText);
  return pair && shortestNumberText(greatestCommonDivisor(...pair));
}

/** "GCD(48, 18) = 6", with the fields' texts as they stand. */
export function gcdFormula(firstText: string, secondText: string, result: string): string {
  return `GCD(${firstText}, ${secondText}) = ${result}`;
}
