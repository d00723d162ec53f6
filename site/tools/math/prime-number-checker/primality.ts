// Primality of exact integers of any size: trial division by small primes, a deterministic Miller-Rabin
// test below 3.3e24 and the Baillie-PSW test above.

/** The primes below 1000, in order. */
export const SMALL_PRIMES: readonly bigint[] = primesBelow(1000).map(BigInt);

/** The primes below `limit` by the sieve of Eratosthenes. */
export function primesBelow(limit: number): number[] {
  const composite = new Uint8Array(limit);
  const primes: number[] = [];
  for (let candidate = 2; candidate < limit; candidate++) {
    if (composite[candidate]) continue;
    primes.push(candidate);
    for (let multiple = candidate * candidate; multiple < limit; multiple += candidate) composite[multiple] = 1;
  }
  return primes;
}

/** Below this, the strong test to the first 13 prime bases (2 to 41) decides primality exactly. */
export const MILLER_RABIN_EXACT_BELOW = 3317044064679887385961981n;
const MILLER_RABIN_BASES = [2n, 3n, 5n, 7n, 11n, 13n, 17n, 19n, 23n, 29n, 31n, 37n, 41n];

/** `base` to the power `exponent`, modulo `modulus` (exponent ≥ 0, modulus ≥ 1). */
export function modularPower(base: bigint, exponent: bigint, modulus: bigint): bigint {
  let result = 1n % modulus;
  let square = ((base % modulus) + modulus) % modulus;
  for (let rest = exponent; rest > 0n; rest >>= 1n) {
    if (rest & 1n) result = (result * square) % modulus;
    square = (square * square) % modulus;
  }
  return result;
}

/** Whether odd n > 2 is a strong probable prime to `base` (1 < base < n − 1 need not hold; base is reduced). */
export function isStrongProbablePrime(n: bigint, base: bigint): boolean {
  const reduced = base % n;
  if (reduced === 0n) return true;
  let oddPart = n - 1n;
  let twos = 0;
  while ((oddPart & 1n) === 0n) {
    oddPart >>= 1n;
    twos++;
  }
  let power = modularPower(reduced, oddPart, n);
  if (power === 1n || power === n - 1n) return true;
  for (let step = 1; step < twos; step++) {
    power = (power * power) % n;
    if (power === n - 1n) return true;
    if (power === 1n) return false;
  }
  return false;
}

/** The Jacobi symbol (a/n) for odd n > 0. */
export function jacobiSymbol(a: bigint, n: bigint): -1 | 0 | 1 {
  let top = ((a % n) + n) % n;
  let bottom = n;
  let sign: 1 | -1 = 1;
  while (top !== 0n) {
    while ((top & 1n) === 0n) {
      top >>= 1n;
      const residue = bottom & 7n;
      if (residue === 3n || residue === 5n) sign = sign === 1 ? -1 : 1;
    }
    [top, bottom] = [bottom, top];
    if ((top & 3n) === 3n && (bottom & 3n) === 3n) sign = sign === 1 ? -1 : 1;
    top %= bottom;
  }
  return bottom === 1n ? sign : 0;
}

/** The integer square root: the largest r with r² ≤ n (n ≥ 0). */
export function integerSquareRoot(n: bigint): bigint {
  if (n < 2n) return n;
  // Newton's iteration from a power of two above the root.
  let root = 1n << BigInt(Math.ceil(n.toString(2).length / 2));
  for (;;) {
    const next = (root + n / root) >> 1n;
    if (next >= root) return root;
    root = next;
  }
}

function isPerfectSquare(n: bigint): boolean {
  const root = integerSquareRoot(n);
  return root * root === n;
}

/** x ÷ 2 modulo odd n, for 0 ≤ x < n. */
function halveModulo(x: bigint, n: bigint): bigint {
  return ((x & 1n) === 0n ? x : x + n) >> 1n;
}

/**
 * The strong Lucas probable-prime test with Selfridge's parameters (P = 1, Q = (1 − D) / 4 for the first
 * D of 5, −7, 9, −11, … with Jacobi symbol (D/n) = −1), for odd n > 2 that is not divisible by the small primes.
 */
export function isStrongLucasProbablePrime(n: bigint): boolean {
  if (isPerfectSquare(n)) return false;
  let discriminant = 5n;
  for (;;) {
    const symbol = jacobiSymbol(discriminant, n);
    if (symbol === -1) break;
    const size = discriminant < 0n ? -discriminant : discriminant;
    if (symbol === 0 && size !== n) return false;
    discriminant = discriminant > 0n ? -(discriminant + 2n) : -discriminant + 2n;
  }
  const reduce = (x: bigint) => ((x % n) + n) % n;
  const q = reduce((1n - discriminant) / 4n);
  const d = reduce(discriminant);

  let oddPart = n + 1n;
  let twos = 0;
  while ((oddPart & 1n) === 0n) {
    oddPart >>= 1n;
    twos++;
  }

  // U(k), V(k) and Q^k for k running through the leading bits of the odd part (P = 1).
  let u = 1n;
  let v = 1n;
  let qPower = q;
  const bits = oddPart.toString(2);
  for (let index = 1; index < bits.length; index++) {
    u = (u * v) % n;
    v = reduce(v * v - 2n * qPower);
    qPower = (qPower * qPower) % n;
    if (bits[index] === "1") {
      const nextU = halveModulo(reduce(u + v), n);
      v = halveModulo(reduce(d * u + v), n);
      u = nextU;
      qPower = (qPower * q) % n;
    }
  }
  if (u === 0n || v === 0n) return true;
  for (let step = 1; step < twos; step++) {
    v = reduce(v * v - 2n * qPower);
    if (v === 0n) return true;
    qPower = (qPower * qPower) % n;
  }
  return false;
}

/**
 * Whether n is prime: exact below 3.3e24; above, by the Baillie-PSW test, which no known composite passes.
 */
export function isPrime(n: bigint): boolean {
  if (n < 2n) return false;
  for (const prime of SMALL_PRIMES) {
    if (n === prime) return true;
    if (n % prime === 0n) return false;
  }
  const largestSmallPrime = SMALL_PRIMES[SMALL_PRIMES.length - 1]!;
  if (n < largestSmallPrime * largestSmallPrime) return true;
  if (n < MILLER_RABIN_EXACT_BELOW) return MILLER_RABIN_BASES.every((base) => isStrongProbablePrime(n, base));
  return isStrongProbablePrime(n, 2n) && isStrongLucasProbablePrime(n);
}
