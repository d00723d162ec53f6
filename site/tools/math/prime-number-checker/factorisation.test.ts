import { expect, it } from "vitest";
import { allDivisors, divisorCount, primeFactorisation } from "./factorisation";

const written = (n: bigint) => primeFactorisation(n).map(({ prime, exponent }) => `${prime}^${exponent}`);

it.each<[bigint, string[]]>([
  [1n, []],
  [2n, ["2^1"]],
  [12n, ["2^2", "3^1"]],
  [963761198400n, ["2^6", "3^4", "5^2", "7^1", "11^1", "13^1", "17^1", "19^1", "23^1"]],
  // Cofactors beyond trial division, found by Pollard's rho.
  [2n ** 64n + 1n, ["274177^1", "67280421310721^1"]],
  [3317044064679887385961981n, ["1287836182261^1", "2575672364521^1"]],
  [10n ** 24n + 1n, ["17^1", "5882353^1", "9999999900000001^1"]],
  [2147483647n ** 3n, ["2147483647^3"]],
  [65537n * 65539n * 4294967291n, ["65537^1", "65539^1", "4294967291^1"]],
  [(2n ** 31n - 1n) * (2n ** 61n - 1n), ["2147483647^1", "2305843009213693951^1"]],
])("factorises %s", (n, factors) => {
  expect(written(n)).toEqual(factors);
});

it("lists every divisor once, ascending", () => {
  expect(allDivisors(primeFactorisation(12n))).toEqual([1n, 2n, 3n, 4n, 6n, 12n]);
  expect(allDivisors(primeFactorisation(49n))).toEqual([1n, 7n, 49n]);
  const n = 963761198400n;
  const divisors = allDivisors(primeFactorisation(n));
  expect(divisors).toHaveLength(6720);
  expect(divisorCount(primeFactorisation(n))).toBe(6720n);
  expect(divisors.every((divisor, index) => n % divisor === 0n && (index === 0 || divisor > divisors[index - 1]!))).toBe(true);
});
