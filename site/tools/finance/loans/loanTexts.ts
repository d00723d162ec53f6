// The texts the loan and savings pages show their figures in.

import { moneyText } from "../../kits/numbers";
import { dollarAmountText } from "../moneyTexts";

/** Shown in place of a figure that cannot be worked out: a term of 0, or sums that overflow. */
export const NO_FIGURE = "—";

/** "$" and exactly two decimals, no grouping: "$1362.69". */
export function paymentFigure(value: number): string {
  return Number.isFinite(value) ? moneyText(value) : NO_FIGURE;
}

/** "$" and the amount grouped with at most `maxDecimals` decimals: "$250,569.7". */
export function amountFigure(value: number, maxDecimals = 2): string {
  return Number.isFinite(value) ? dollarAmountText(value, maxDecimals) : NO_FIGURE;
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
