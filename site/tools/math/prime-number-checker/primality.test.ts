import { describe, expect, it } from "vitest";
import {
  MILLER_RABIN_EXACT_BELOW,
  integerSquareRoot,
  isPrime,
  isStrongLucasProbablePrime,
  isStrongProbablePrime,
  jacobiSymbol,
  primesBelow,
} from "./primality";

const LIMIT = 100_000;
const PRIMES = new Set(primesBelow(LIMIT));

/** The odd composites below the limit that the test calls prime. */
function liarsBelowLimit(test: (n: bigint) => boolean): number[] {
  const liars: number[] = [];
  for (let n = 3; n < LIMIT; n += 2) if (test(BigInt(n)) !== PRIMES.has(n)) liars.push(n);
  return liars;
}

describe("the probable-prime tests", () => {
  it("find exactly the known base-2 strong pseudoprimes", () => {
    expect(liarsBelowLimit((n) => isStrongProbablePrime(n, 2n))).toEqual([
      2047, 3277, 4033, 4681, 8321, 15841, 29341, 42799, 49141, 52633, 65281, 74665, 80581, 85489, 88357, 90751,
    ]);
  });

  it("find exactly the known strong Lucas pseudoprimes (Selfridge's parameters)", () => {
    expect(liarsBelowLimit(isStrongLucasProbablePrime)).toEqual([
      5459, 5777, 10877, 16109, 18971, 22499, 24569, 25199, 40309, 58519, 75077, 97439,
    ]);
  });

  it("compute the Jacobi symbol and integer square root they rely on", () => {
    expect([jacobiSymbol(5n, 3n), jacobiSymbol(-1n, 11n), jacobiSymbol(2n, 7n), jacobiSymbol(6n, 9n)]).toEqual([-1, -1, 1, 0]);
    expect([0n, 1n, 3n, 4n, 99n, 100n, 10n ** 40n - 1n].map(integerSquareRoot)).toEqual([
      0n, 1n, 1n, 2n, 9n, 10n, 10n ** 20n - 1n,
    ]);
  });
});

describe("isPrime", () => {
  it("agrees with a sieve below 100000", () => {
    const wrong: number[] = [];
    for (let n = -2; n < LIMIT; n++) if (isPrime(BigInt(n)) !== PRIMES.has(n)) wrong.push(n);
    expect(wrong).toEqual([]);
  });

  it.each<[string, bigint, boolean]>([
    ["a 19-digit prime", 1000000000000000003n, true],
    ["the largest prime below 2^64", 18446744073709551557n, true],
    ["a 25-digit prime", 1000000000000000000000007n, true],
    ["2^89 − 1", 2n ** 89n - 1n, true],
    ["2^127 − 1", 2n ** 127n - 1n, true],
    ["a Carmichael number", 825265n, false],
    ["2^64 + 1", 2n ** 64n + 1n, false],
    ["a strong pseudoprime to the prime bases up to 37", 318665857834031151167461n, false],
    ["a strong pseudoprime to the prime bases up to 41", MILLER_RABIN_EXACT_BELOW, false],
    ["the square of a prime above the small primes", (2n ** 61n - 1n) ** 2n, false],
    ["a product of two Mersenne primes", (2n ** 61n - 1n) * (2n ** 89n - 1n), false],
  ])("decides %s", (_, n, prime) => {
    expect(isPrime(n)).toBe(prime);
  });
});
