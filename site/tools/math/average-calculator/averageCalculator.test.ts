import { expect, it } from "vitest";
import { summarizeNumbers } from "./averageCalculator";

it.each([
  ["1, 2\n3,,4", { mean: "2.500000", count: "4", sum: "10.000000", min: "1.000000", max: "4.000000" }],
  ["1 2 3", { mean: "1.000000", count: "1", sum: "1.000000", min: "1.000000", max: "1.000000" }],
  ["12abc\n x\n-3e1\r\n.5", { mean: "-5.833333", count: "3", sum: "-17.500000", min: "-30.000000", max: "12.000000" }],
  ["-5\n-7", { mean: "-6.000000", count: "2", sum: "-12.000000", min: "-7.000000", max: "-5.000000" }],
  ["0.1,0.2", { mean: "0.150000", count: "2", sum: "0.300000", min: "0.100000", max: "0.200000" }],
])("summarizes %j", (text, summary) => {
  expect(summarizeNumbers(text)).toEqual(summary);
});

it.each(["", " \n , ", "abc, x1", "NaN", "Infinity"])("does nothing for %j", (text) => {
  expect(summarizeNumbers(text)).toBeUndefined();
});

it("takes a pasted list of half a million numbers", () => {
  const text = Array.from({ length: 500_000 }, (_, index) => index + 1).join("\n");
  expect(summarizeNumbers(text)).toEqual({
    mean: "250000.500000",
    count: "500000",
    sum: "125000250000.000000",
    min: "1.000000",
    max: "500000.000000",
  });
});
