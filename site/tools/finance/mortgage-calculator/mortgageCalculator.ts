import type { SelectOption } from "../../../frame/widgets";
import { levelPayment, monthlyTerms } from "../loans/levelPayment";
import { amountFigure, paymentFigure } from "../loans/loanTexts";

export type LoanTermYears = 15 | 20 | 30;

export const LOAN_TERM_OPTIONS: readonly SelectOption<LoanTermYears>[] = [
  { value: 15, label: "15 Years" },
  { value: 20, label: "20 Years" },
  { value: 30, label: "30 Years" },
];

export interface MortgageInputs {
  readonly homePrice: number;
  readonly downPayment: number;
  readonly annualRate: number;
  readonly termYears: number;
}

export interface Mortgage {
  readonly monthlyPayment: string;
  readonly principal: string;
  readonly totalInterest: string;
  readonly totalCost: string;
}

/** The monthly payment on the price less the down payment, and what the loan costs over its term. */
export function computeMortgage({ homePrice, downPayment, annualRate, termYears }: MortgageInputs): Mortgage {
  const principal = homePrice - downPayment;
  const terms = monthlyTerms(annualRate, termYears);
  const payment = levelPayment(principal, terms);
  const totalCost = payment * terms.months;
  return {
    monthlyPayment: paymentFigure(payment),
    principal: amountFigure(principal, 3),
    totalInterest: amountFigure(totalCost - principal),
    totalCost: amountFigure(totalCost),
  };
}
