import { moneyText, parseFloating, percentText } from "../../kits/numbers";

export type MarginMode = "calculate" | "findPrice";

export interface MarginInputs {
  readonly mode: MarginMode;
  readonly costText: string;
  readonly sellingText: string;
  readonly marginText: string;
}

export interface Margin {
  readonly cost: string;
  readonly sellingPrice: string;
  readonly profit: string;
  readonly margin: string;
  readonly markup: string;
  readonly marginFormula: string;
  readonly markupFormula: string;
}

/**
 * Margin and markup from the cost and selling price, or the selling price that gives a target margin;
 * undefined while the mode's fields are not valid (a margin must be below 100 %).
 */
export function computeMargin({ mode, costText, sellingText, marginText }: MarginInputs): Margin | undefined {
  const cost = parseFloating(costText);
  if (cost === undefined || cost < 0) return undefined;

  let selling: number;
  let margin: number;
  if (mode === "calculate") {
    const typedSelling = parseFloating(sellingText);
    if (typedSelling === undefined || typedSelling < 0) return undefined;
    selling = typedSelling;
    margin = selling === 0 ? 0 : ((selling - cost) / selling) * 100;
  } else {
    const typedMargin = parseFloating(marginText);
    if (typedMargin === undefined || typedMargin < 0 || typedMargin >= 100) return undefined;
    selling = cost / (1 - typedMargin / 100);
    margin = typedMargin;
  }
  const profit = selling - cost;
  const markup = cost === 0 ? 0 : (profit / cost) * 100;

  const [costShown, sellingShown] = [moneyText(cost), moneyText(selling)];
  const [marginShown, markupShown] = [percentText(margin), percentText(markup)];
  return {
    cost: costShown,
    sellingPrice: sellingShown,
    profit: moneyText(profit),
    margin: marginShown,
    markup: markupShown,
    marginFormula: `Margin = (Selling Price − Cost) / Selling Price × 100 = (${sellingShown} − ${costShown}) / ${sellingShown} × 100 = ${marginShown}`,
    markupFormula: `Markup = (Selling Price − Cost) / Cost × 100 = (${sellingShown} − ${costShown}) / ${costShown} × 100 = ${markupShown}`,
  };
}
