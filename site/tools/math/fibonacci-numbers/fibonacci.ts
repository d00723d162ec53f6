import { parseLeadingInteger } from "../../kits/numbers";

export const MAX_TERMS = 500;

/** The number of terms typed, when it is a whole number from 1 to 500. */
export function readTermCount(text: string): number | undefined {
  const count = parseLeadingInteger(text);
  return count !== undefined && count >= 1 && count <= MAX_TERMS ? count : undefined;
}

/** F(0) to F(count − 1), exact: 0, 1, 1, 2, 3, 5, … */
export function fibonacciTerms(count: number): bigint[] {
  const terms: bigint[] = [];
  for (let previous = 1n, current = 0n; terms.length < count; [previous, current] = [current, previous + current]) {
    terms.push(current);
  }
  return terms;
}

/** "Fibonacci Sequence (10 terms)" ("terms" for a single one too). */
export function sequenceHeading(count: number): string {
  return `Fibonacci Sequence (${count} terms)`;
}
