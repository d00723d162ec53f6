import { describe, expect, it } from "vitest";
import { computeDiscount, type DiscountInputs } from "./discountCalculator";

const finalPrice = (priceText: string, discountText: string): DiscountInputs => ({
  mode: "discount",
  priceText,
  discountText,
  finalText: "",
});
const reverse = (priceText: string, finalText: string): DiscountInputs => ({
  mode: "reverse",
  priceText,
  discountText: "",
  finalText,
});

describe("final price from a discount", () => {
  it("takes the discount off the price and spells it out with the texts as typed", () => {
    expect(computeDiscount(finalPrice("100", "20"))).toEqual({
      discountPercent: "20.00%",
      discountAmount: "$20.00",
      finalPrice: "$80.00",
      youSave: "$20.00",
      formula: "$100 × 20% = $20.00 discount → Final: $80.00",
    });
  });

  it.each<[string, string, string, string]>([
    ["19.99", "15", "$3.00", "$16.99"],
    ["100", "0", "$0.00", "$100.00"],
    ["0", "50", "$0.00", "$0.00"],
    ["100", "150", "$150.00", "$-50.00"],
    ["1.005", "100", "$1.00", "$0.00"],
  ])("%s at %s%%", (price, discount, amount, final) => {
    expect(computeDiscount(finalPrice(price, discount))).toMatchObject({
      discountAmount: amount,
      finalPrice: final,
      youSave: amount,
    });
  });

  it.each<[string, string]>([
    ["", "20"],
    ["100", ""],
    ["-1", "20"],
    ["100", "-5"],
    ["abc", "20"],
  ])("gives nothing for price ‹%s› and discount ‹%s›", (price, discount) => {
    expect(computeDiscount(finalPrice(price, discount))).toBeUndefined();
  });
});

describe("discount from a final price", () => {
  it("works the percentage out, with a plain hyphen in its line", () => {
    expect(computeDiscount(reverse("100", "80"))).toEqual({
      discountPercent: "20.00%",
      discountAmount: "$20.00",
      finalPrice: "$80.00",
      youSave: "$20.00",
      formula: "($100 - $80) / $100 × 100 = 20.00%",
    });
  });

  it.each<[string, string, string]>([
    ["100", "100", "0.00%"],
    ["100", "0", "100.00%"],
    ["30", "20", "33.33%"],
  ])("%s down to %s is %s", (price, final, percentage) => {
    expect(computeDiscount(reverse(price, final))?.discountPercent).toBe(percentage);
  });

  it.each<[string, string]>([
    ["100", "120"],
    ["0", "0"],
    ["100", "-1"],
    ["100", ""],
  ])("gives nothing for price ‹%s› and final price ‹%s›", (price, final) => {
    expect(computeDiscount(reverse(price, final))).toBeUndefined();
  });
});
