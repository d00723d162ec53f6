// Prime factorisation of exact integers: trial division by the primes below 2^16, then Pollard's rho in
// Brent's form on what is left.

import { isPrime, primesBelow } from "./primality";

const TRIAL_DIVISION_LIMIT = 1 << 16;
const TRIAL_PRIMES: readonly bigint[] = primesBelow(TRIAL_DIVISION_LIMIT).map(BigInt);
/** After trial division, a cofactor below this has no two prime factors left, so it is prime. */
const PRIME_AFTER_TRIAL_BELOW = BigInt(TRIAL_DIVISION_LIMIT) ** 2n;

export interface PrimePower {
  readonly prime: bigint;
  readonly exponent: number;
}

function greatestCommonDivisor(a: bigint, b: bigint): bigint {
  while (b !== 0n) [a, b] = [b, a % b];
  return a;
}

/**
 * A factor of odd composite n by Pollard's rho (Brent's cycle finding, with the differences multiplied up
 * in batches before each greatest common divisor); it may be n itself, in which case another `increment`
 * should be tried.
 */
export function brentFactor(n: bigint, increment: bigint, start = 2n): bigint {
  const batch = 128;
  const step = (x: bigint) => (x * x + increment) % n;
  let y = start % n;
  let product = 1n;
  let divisor = 1n;
  let x = y;
  let saved = y;
  for (let cycle = 1; divisor === 1n; cycle *= 2) {
    x = y;
    for (let index = 0; index < cycle; index++) y = step(y);
    for (let done = 0; done < cycle && divisor === 1n; done += batch) {
      saved = y;
      const count = Math.min(batch, cycle - done);
      for (let index = 0; index < count; index++) {
        y = step(y);
        product = (product * (x > y ? x - y : y - x)) % n;
      }
      divisor = greatestCommonDivisor(product, n);
    }
  }
  if (divisor === n) {
    // The batch overshot: walk it again one step at a time.
    do {
      saved = step(saved);
      divisor = greatestCommonDivisor(x > saved ? x - saved : saved - x, n);
    } while (divisor === 1n);
  }
  return divisor;
}

/** A proper factor of composite n with no prime factor below 2^16. */
function properFactor(n: bigint): bigint {
  for (let increment = 1n; ; increment++) {
    const factor = brentFactor(n, increment);
    if (factor !== n) return factor;
  }
}

/** The prime factorisation of n ≥ 1, primes ascending (empty for 1). */
export function primeFactorisation(n: bigint): PrimePower[] {
  if (n < 1n) throw new RangeError("only positive integers have a prime factorisation");
  const exponents = new Map<bigint, number>();
  const count = (prime: bigint, times = 1) => exponents.set(prime, (exponents.get(prime) ?? 0) + times);

  let rest = n;
  for (const prime of TRIAL_PRIMES) {
    if (prime * prime > rest) break;
    while (rest % prime === 0n) {
      rest /= prime;
      count(prime);
    }
  }
  const pending = rest > 1n ? [rest] : [];
  while (pending.length > 0) {
    const cofactor = pending.pop()!;
    if (cofactor < PRIME_AFTER_TRIAL_BELOW || isPrime(cofactor)) {
      count(cofactor);
      continue;
    }
    const factor = properFactor(cofactor);
    pending.push(factor, cofactor / factor);
  }
  return [...exponents]
    .map(([prime, exponent]) => ({ prime, exponent }))
    .sort((first, second) => compareIntegers(first.prime, second.prime));
}

export function compareIntegers(first: bigint, second: bigint): number {
  return first < second ? -1 : first > second ? 1 : 0;
}

/** How many divisors a number with this factorisation has, 1 and itself included. */
export function divisorCount(factorisation: readonly PrimePower[]): bigint {
  return factorisation.reduce((count, { exponent }) => count * BigInt(exponent + 1), 1n);
}

/** Every divisor of the number with this factorisation, ascending, 1 and itself included. */
export function allDivisors(factorisation: readonly PrimePower[]): bigint[] {
  let divisors = [1n];
  for (const { prime, exponent } of factorisation) {
    const next: bigint[] = [];
    for (const divisor of divisors) {
      let multiple = divisor;
      for (let power = 0; power <= exponent; power++) {
        next.push(multiple);
        multiple *= prime;
      }
    }
    divisors = next;
  }
  return divisors.sort(compareIntegers);
}
