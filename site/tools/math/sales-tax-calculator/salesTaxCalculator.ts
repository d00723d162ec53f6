import { formatFixed, moneyText, parseFloating, percentText } from "../../kits/numbers";

export type TaxMode = "add" | "extract";

export interface SalesTaxInputs {
  readonly mode: TaxMode;
  /** The price before tax when adding, the total including tax when extracting. */
  readonly priceText: string;
  readonly rateText: string;
}

export interface SalesTax {
  readonly priceBeforeTax: string;
  readonly taxRate: string;
  readonly taxAmount: string;
  readonly totalPrice: string;
  readonly formula: string;
}

/** Tax added to a price or taken out of a total; undefined unless both fields are numbers of 0 or more. */
export function computeSalesTax({ mode, priceText, rateText }: SalesTaxInputs): SalesTax | undefined {
  const price = parseFloating(priceText);
  const rate = parseFloating(rateText);
  if (price === undefined || rate === undefined || price < 0 || rate < 0) return undefined;

  const before = mode === "add" ? price : price / (1 + rate / 100);
  const total = mode === "add" ? price + (price * rate) / 100 : price;
  const tax = mode === "add" ? (price * rate) / 100 : total - before;

  const [beforeShown, taxShown, totalShown] = [moneyText(before), moneyText(tax), moneyText(total)];
  const rateShown = formatFixed(rate, 2);
  return {
    priceBeforeTax: beforeShown,
    taxRate: percentText(rate),
    taxAmount: taxShown,
    totalPrice: totalShown,
    formula:
      mode === "add"
        ? `${beforeShown} + (${beforeShown} × ${rateShown}%) = ${beforeShown} + ${taxShown} = ${totalShown}`
        : `${totalShown} / (1 + ${rateShown}%) = ${beforeShown} (Tax: ${taxShown})`,
  };
}
