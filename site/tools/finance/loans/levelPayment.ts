// The level monthly payment of a loan: what the mortgage and loan repayment pages are built on.

/** A loan repaid monthly: its monthly rate and its number of monthly payments. */
export interface MonthlyTerms {
  readonly monthlyRate: number;
  readonly months: number;
}

/** Monthly terms from a nominal annual rate in percent and a term in years. */
export function monthlyTerms(annualRatePercent: number, years: number): MonthlyTerms {
  return { monthlyRate: annualRatePercent / 100 / 12, months: 12 * years };
}

/**
 * The level payment that repays `principal` in `months` payments at `monthlyRate`: P·r ÷ (1 − (1 + r)^−n),
 * with the power taken through log1p and expm1. That form tends to P·r for long terms and high rates
 * where (1 + r)^n overflows, and keeps its precision for rates so small that 1 + r rounds to 1. Without
 * interest (a rate of 0 or below) the principal is spread evenly: P ÷ n.
 * Not finite for a term of 0 months, or when the figures overflow.
 */
export function levelPayment(principal: number, { monthlyRate, months }: MonthlyTerms): number {
  if (monthlyRate > 0) return (principal * monthlyRate) / -Math.expm1(-months * Math.log1p(monthlyRate));
  return principal / months;
}
