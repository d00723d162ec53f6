// The texts the loan and savings pages show their figures in.

import { moneyText } from "../../kits/numbers";
import { dollarAmountText, finiteFigure } from "../moneyTexts";

/** "$" and exactly two decimals, no grouping: "$1362.69". */
export function paymentFigure(value: number): string {
  return finiteFigure(value, moneyText);
}

/** "$" and the amount grouped with at most `maxDecimals` decimals: "$250,569.7". */
export function amountFigure(value: number, maxDecimals = 2): string {
  return finiteFigure(value, (finite) => dollarAmountText(finite, maxDecimals));
}

/**
 * A number of months as years and months: "5 yrs 0 mos". A count from a fractional term can leave a
 * fraction of a month; it is shown with at most two decimals.
 */
export function yearsAndMonthsText(months: number): string {
  const count = Number.isInteger(months) ? months : Math.round(months * 100) / 100;
  const years = Math.floor(count / 12);
  const rest = Number.isInteger(count) ? count % 12 : Math.round((count - 12 * years) * 100) / 100;
  return `${years} yrs ${rest} mos`;
}
