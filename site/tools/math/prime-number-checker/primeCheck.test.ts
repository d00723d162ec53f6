import { expect, it } from "vitest";
import { answerPrimeCheckJob, factorsAnswer, primeVerdict } from "./primeCheck";

it("writes the verdict with the input as typed", () => {
  expect(primeVerdict("17", true)).toBe("✓ 17 is Prime");
  expect(primeVerdict("17.9", true)).toBe("✓ 17.9 is Prime");
  expect(primeVerdict("12", false)).toBe("✗ 12 is NOT Prime");
  expect(primeVerdict("-5", false)).toBe("✗ -5 is NOT Prime");
});

it.each<[bigint, string]>([
  [12n, "Factors: 2, 3, 4, 6"],
  [49n, "Factors: 7"],
  [4n, "Factors: 2"],
  [1001n, "Factors: 7, 11, 13, 77, 91, 143"],
  [2n ** 64n + 1n, "Factors: 274177, 67280421310721"],
])("lists the factors of %s", (n, line) => {
  expect(factorsAnswer(n)).toEqual({ kind: "listed", line });
});

it("lists 6718 factors of a number with 6720 divisors", () => {
  const answer = factorsAnswer(963761198400n);
  expect(answer.kind).toBe("listed");
  const factors = answer.line.replace("Factors: ", "").split(", ");
  expect(factors).toHaveLength(6718);
  expect([factors[0], factors[1], factors.at(-1)]).toEqual(["2", "3", "481880599200"]);
});

it("counts the factors and gives the prime factorisation when they are too many to list", () => {
  expect(factorsAnswer(897612484786617600n)).toEqual({
    kind: "tooMany",
    line: "103,678 factors, too many to list. Prime factorisation: 2^8 × 3^4 × 5^2 × 7^2 × 11 × 13 × 17 × 19 × 23 × 29 × 31 × 37",
  });
});

it("answers a worker's jobs", () => {
  expect(answerPrimeCheckJob({ kind: "primality", number: "1000000000000000003" })).toEqual({ prime: true });
  expect(answerPrimeCheckJob({ kind: "primality", number: "1000000000000000001" })).toEqual({ prime: false });
  expect(answerPrimeCheckJob({ kind: "factors", number: "12" })).toEqual({ kind: "listed", line: "Factors: 2, 3, 4, 6" });
});
