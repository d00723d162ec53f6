import { moneyText, parseFloating, percentText } from "../../kits/numbers";

export type DiscountMode = "discount" | "reverse";

export interface DiscountInputs {
  readonly mode: DiscountMode;
  readonly priceText: string;
  readonly discountText: string;
  readonly finalText: string;
}

export interface Discount {
  readonly discountPercent: string;
  readonly discountAmount: string;
  readonly finalPrice: string;
  readonly youSave: string;
  readonly formula: string;
}

/**
 * The final price from a discount, or the discount from a final price; undefined while the mode's
 * fields are not valid. A discount above 100 % is taken and gives a negative final price.
 */
export function computeDiscount({ mode, priceText, discountText, finalText }: DiscountInputs): Discount | undefined {
  const price = parseFloating(priceText);
  if (price === undefined) return undefined;

  if (mode === "discount") {
    const discount = parseFloating(discountText);
    if (discount === undefined || price < 0 || discount < 0) return undefined;
    const amount = (price * discount) / 100;
    const final = price - amount;
    return {
      discountPercent: percentText(discount),
      discountAmount: moneyText(amount),
      finalPrice: moneyText(final),
      youSave: moneyText(amount),
      formula: `$${priceText} × ${discountText}% = ${moneyText(amount)} discount → Final: ${moneyText(final)}`,
    };
  }

  const final = parseFloating(finalText);
  if (final === undefined || !(price > 0) || final < 0 || final > price) return undefined;
  const amount = price - final;
  const percentage = (amount / price) * 100;
  return {
    discountPercent: percentText(percentage),
    discountAmount: moneyText(amount),
    finalPrice: moneyText(final),
    youSave: moneyText(amount),
    formula: `($${priceText} - $${finalText}) / $${priceText} × 100 = ${percentText(percentage)}`,
  };
}
