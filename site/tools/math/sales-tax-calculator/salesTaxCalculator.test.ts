import { expect, it } from "vitest";
import { computeSalesTax } from "./salesTaxCalculator";

it("adds tax to a price", () => {
  expect(computeSalesTax({ mode: "add", priceText: "100", rateText: "10" })).toEqual({
    priceBeforeTax: "$100.00",
    taxRate: "10.00%",
    taxAmount: "$10.00",
    totalPrice: "$110.00",
    formula: "$100.00 + ($100.00 × 10.00%) = $100.00 + $10.00 = $110.00",
  });
});

it("extracts tax from a total", () => {
  expect(computeSalesTax({ mode: "extract", priceText: "110", rateText: "10" })).toEqual({
    priceBeforeTax: "$100.00",
    taxRate: "10.00%",
    taxAmount: "$10.00",
    totalPrice: "$110.00",
    formula: "$110.00 / (1 + 10.00%) = $100.00 (Tax: $10.00)",
  });
});

it.each<["add" | "extract", string, string, string, string, string]>([
  ["add", "19.99", "8.25", "$19.99", "$1.65", "$21.64"],
  ["add", "50", "0", "$50.00", "$0.00", "$50.00"],
  ["extract", "21.64", "8.25", "$19.99", "$1.65", "$21.64"],
  ["extract", "0", "7", "$0.00", "$0.00", "$0.00"],
])("%s, price %s at %s%%", (mode, priceText, rateText, before, tax, total) => {
  expect(computeSalesTax({ mode, priceText, rateText })).toMatchObject({
    priceBeforeTax: before,
    taxAmount: tax,
    totalPrice: total,
  });
});

it.each<[string, string]>([
  ["", "10"],
  ["100", ""],
  ["-5", "10"],
  ["100", "-1"],
  ["1e400", "10"],
])("gives nothing for price ‹%s› and rate ‹%s›", (priceText, rateText) => {
  expect(computeSalesTax({ mode: "add", priceText, rateText })).toBeUndefined();
  expect(computeSalesTax({ mode: "extract", priceText, rateText })).toBeUndefined();
});
