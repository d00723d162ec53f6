import { parseLeadingInteger } from "../../kits/numbers";

export const LARGEST_FACTORIAL_INPUT = 1000;

/** n! exactly; 0! = 1! = 1. */
export function factorial(n: number): bigint {
  const last = BigInt(n);
  let product = 1n;
  for (let factor = 2n; factor <= last; factor += 1n) product *= factor;
  return product;
}

/** The digits of n! for the field's leading integer; undefined unless it lies in 0 to 1000. */
export function factorialDigits(text: string): string | undefined {
  const n = parseLeadingInteger(text);
  if (n === undefined || n < 0 || n > LARGEST_FACTORIAL_INPUT) return undefined;
  return factorial(n).toString();
}
