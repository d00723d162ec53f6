// The Prime Number Checker's answers: the verdict line, and the factors line worked out off the page's thread.

import { groupDigits } from "../../kits/numbers";
import { allDivisors, divisorCount, primeFactorisation, type PrimePower } from "./factorisation";
import { isPrime } from "./primality";

/** Beyond this many factors, the factors are counted and the prime factorisation shown instead. */
export const FACTOR_LIST_LIMIT = 100_000;

/** "✓ 17 is Prime" or "✗ 12 is NOT Prime", with the input as typed. */
export function primeVerdict(inputText: string, prime: boolean): string {
  return prime ? `✓ ${inputText} is Prime` : `✗ ${inputText} is NOT Prime`;
}

export type PrimeCheckJob =
  | { readonly kind: "primality"; readonly number: string }
  | { readonly kind: "factors"; readonly number: string };

export interface PrimalityAnswer {
  readonly prime: boolean;
}

export type FactorsAnswer =
  /** "Factors: 2, 3, 4, 6": every divisor other than 1 and the number, ascending. */
  | { readonly kind: "listed"; readonly line: string }
  /** A note giving the count of factors and the prime factorisation. */
  | { readonly kind: "tooMany"; readonly line: string };

/** "2^6 × 3^4 × 7": the prime factorisation written out. */
export function primeFactorisationText(factorisation: readonly PrimePower[]): string {
  return factorisation
    .map(({ prime, exponent }) => (exponent === 1 ? String(prime) : `${prime}^${exponent}`))
    .join(" × ");
}

/** The factors line of a number n ≥ 2: empty for a prime. */
export function factorsAnswer(n: bigint): FactorsAnswer {
  const factorisation = primeFactorisation(n);
  const count = divisorCount(factorisation) - 2n;
  if (count > BigInt(FACTOR_LIST_LIMIT)) {
    return {
      kind: "tooMany",
      line: `${groupDigits(String(count))} factors, too many to list. Prime factorisation: ${primeFactorisationText(factorisation)}`,
    };
  }
  const factors = allDivisors(factorisation).slice(1, -1);
  return { kind: "listed", line: `Factors: ${factors.join(", ")}` };
}

export function answerPrimeCheckJob(job: PrimeCheckJob): PrimalityAnswer | FactorsAnswer {
  const n = BigInt(job.number);
  return job.kind === "primality" ? { prime: isPrime(n) } : factorsAnswer(n);
}
