import { expect, it } from "vitest";
import { fibonacciTerms, readTermCount, sequenceHeading } from "./fibonacci";

it.each<[string, number | undefined]>([
  ["10", 10],
  ["1", 1],
  ["500", 500],
  ["12.7", 12],
  ["0", undefined],
  ["501", undefined],
  ["-3", undefined],
  ["", undefined],
  ["abc", undefined],
])("reads ‹%s› terms as %s", (text, count) => {
  expect(readTermCount(text)).toBe(count);
});

it("generates the first terms from F(0) = 0", () => {
  expect(fibonacciTerms(10)).toEqual([0n, 1n, 1n, 2n, 3n, 5n, 8n, 13n, 21n, 34n]);
  expect(fibonacciTerms(1)).toEqual([0n]);
  expect(sequenceHeading(1)).toBe("Fibonacci Sequence (1 terms)");
  expect(sequenceHeading(10)).toBe("Fibonacci Sequence (10 terms)");
});

it("keeps 500 terms exact, ending with a 104-digit number", () => {
  const terms = fibonacciTerms(500);
  expect(terms).toHaveLength(500);
  expect(terms[100]).toBe(354224848179261915075n);
  for (let k = 2; k < terms.length; k++) expect(terms[k]).toBe(terms[k - 1]! + terms[k - 2]!);
  expect(String(terms[499])).toHaveLength(104);
});
