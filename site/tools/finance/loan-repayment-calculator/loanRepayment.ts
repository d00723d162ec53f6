import { levelPayment, monthlyTerms } from "../loans/levelPayment";
import { loanPayoff } from "../loans/loanPayoff";
import { amountFigure, paymentFigure, yearsAndMonthsText } from "../loans/loanTexts";
import { NO_FIGURE } from "../moneyTexts";

export interface LoanInputs {
  readonly loanAmount: number;
  readonly annualRate: number;
  readonly termYears: number;
  readonly extraPayment: number;
}

export interface LoanRepayment {
  readonly requiredPayment: string;
  /** "Actual Payment: $…", only with an extra payment above 0. */
  readonly actualPayment?: string;
  readonly totalInterest: string;
  readonly totalCost: string;
  readonly timeToPayoff: string;
  /** Only when the loan is paid off before its term. */
  readonly timeSaved?: string;
}

/** The level payment and how the loan is paid off with the extra payment on top. */
export function computeLoanRepayment({ loanAmount, annualRate, termYears, extraPayment }: LoanInputs): LoanRepayment {
  const terms = monthlyTerms(annualRate, termYears);
  const payment = levelPayment(loanAmount, terms);
  const payoff = loanPayoff({ principal: loanAmount, ...terms, extraPayment });
  const monthsSaved = payoff === undefined ? 0 : terms.months - payoff.monthsTaken;
  return {
    requiredPayment: paymentFigure(payment),
    ...(extraPayment > 0 && { actualPayment: `Actual Payment: ${paymentFigure(payment + extraPayment)}` }),
    totalInterest: payoff === undefined ? NO_FIGURE : amountFigure(payoff.interestPaid),
    totalCost: payoff === undefined ? NO_FIGURE : amountFigure(loanAmount + payoff.interestPaid),
    timeToPayoff: payoff === undefined ? NO_FIGURE : yearsAndMonthsText(payoff.monthsTaken),
    ...(monthsSaved > 0 && { timeSaved: yearsAndMonthsText(monthsSaved) }),
  };
}
