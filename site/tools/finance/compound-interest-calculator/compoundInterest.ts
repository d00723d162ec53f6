import type { SelectOption } from "../../../frame/widgets";
import { amountText, NO_FIGURE } from "../moneyTexts";
import { amountFigure } from "../loans/loanTexts";

export type CompoundFrequency = 1 | 4 | 12 | 365;

export const COMPOUND_FREQUENCY_OPTIONS: readonly SelectOption<CompoundFrequency>[] = [
  { value: 1, label: "Annually" },
  { value: 4, label: "Quarterly" },
  { value: 12, label: "Monthly" },
  { value: 365, label: "Daily" },
];

export interface SavingsInputs {
  readonly initialInvestment: number;
  readonly monthlyContribution: number;
  readonly years: number;
  readonly annualRate: number;
  readonly periodsPerYear: number;
}

export interface SavingsGrowth {
  readonly caption: string;
  readonly totalBalance: string;
  readonly totalPrincipal: string;
  readonly totalInterest: string;
}

/**
 * (1 + i)^N and (1 + i)^N − 1, the second through expm1 so that a tiny rate, for which 1 + i rounds to
 * 1, still grows the contributions by the right amount.
 */
function growthOver(periodRate: number, periods: number): { readonly factor: number; readonly gain: number } {
  if (periodRate > -1) {
    const exponent = periods * Math.log1p(periodRate);
    return { factor: Math.exp(exponent), gain: Math.expm1(exponent) };
  }
  const factor = (1 + periodRate) ** periods;
  return { factor, gain: factor - 1 };
}

/**
 * The balance after `years` of compounding the initial sum, with the monthly contributions spread evenly
 * over the periods and paid at the end of each.
 */
export function computeSavingsGrowth(inputs: SavingsInputs): SavingsGrowth {
  const { initialInvestment, monthlyContribution, years, annualRate, periodsPerYear } = inputs;
  const periodRate = annualRate / 100 / periodsPerYear;
  const periods = periodsPerYear * years;
  const contributionPerPeriod = (12 * monthlyContribution) / periodsPerYear;
  const { factor, gain } = growthOver(periodRate, periods);
  const contributionsValue =
    periodRate === 0 ? periods * contributionPerPeriod : (gain / periodRate) * contributionPerPeriod;
  const totalBalance = initialInvestment * factor + contributionsValue;
  const totalPrincipal = initialInvestment + 12 * monthlyContribution * years;
  const totalInterest = totalBalance - totalPrincipal;
  return {
    caption: `Total Balance After ${years} Years`,
    totalBalance: amountFigure(totalBalance),
    totalPrincipal: amountFigure(totalPrincipal),
    totalInterest: Number.isFinite(totalInterest) ? `+$${amountText(totalInterest)}` : NO_FIGURE,
  };
}
