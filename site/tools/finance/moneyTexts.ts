// The ways the finance pages write sums of money. "Grouped" means the digit grouping of the user's
// locale; every rounding goes to nearest with ties away from zero, from the double's exact value.

// "$" with exactly two decimals and no grouping is the kit's `moneyText`.

/**
 * The value grouped, with at most `maxDecimals` decimals and trailing zeros dropped: "250,569.7", "70,000".
 * A value that rounds to zero has no minus sign: a total that is off by 1e-11 reads "0", not "-0".
 */
export function amountText(value: number, maxDecimals = 2): string {
  return value.toLocaleString(undefined, {
    maximumFractionDigits: maxDecimals,
    roundingMode: "halfExpand",
    signDisplay: "negative",
  });
}

/** The value grouped, with exactly two decimals: "500.00", "1,234.50". */
export function groupedTwoDecimals(value: number): string {
  return value.toLocaleString(undefined, {
    minimumFractionDigits: 2,
    maximumFractionDigits: 2,
    roundingMode: "halfExpand",
    signDisplay: "negative",
  });
}

/** "$" and the amount text: "$250,569.7", "$-12.5" (the minus stays after the "$"). */
export function dollarAmountText(value: number, maxDecimals = 2): string {
  return `$${amountText(value, maxDecimals)}`;
}

/** Shown in place of a figure that cannot be worked out: a term of 0, or a sum past a double's range. */
export const NO_FIGURE = "—";

/** `write(value)` for a finite value, the dash otherwise: never "Infinity" or "NaN". */
export function finiteFigure(value: number, write: (value: number) => string): string {
  return Number.isFinite(value) ? write(value) : NO_FIGURE;
}

/** "$" and the value grouped with exactly two decimals: "$500.00". */
export function groupedMoneyText(value: number): string {
  return `$${groupedTwoDecimals(value)}`;
}
