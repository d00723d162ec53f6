// How a loan is paid off month by month with an extra payment on top of the level payment: the months
// it takes and the interest paid on the way.
//
// Each month the interest on the balance is charged in full, also in the last month when the payment
// exceeds what is owed, and the payment (level payment + extra) is taken off. The schedule ends when the
// balance is paid or after twice the term, which stops a payment that does not cover the interest.

import { levelPayment, type MonthlyTerms } from "./levelPayment";

export interface LoanPlan extends MonthlyTerms {
  readonly principal: number;
  readonly extraPayment: number;
}

export interface LoanPayoff {
  readonly monthsTaken: number;
  readonly interestPaid: number;
}

/**
 * A balance left after a payment counts as paid when it is at most this share of the principal (a
 * hundred-thousandth of a cent on $10,000). The schedule runs in double precision, so the n-th level
 * payment leaves a residue of rounding errors instead of exactly 0: at most a few 1e-15 of the principal
 * on ordinary loans, about 2e-11 at the worst the month-by-month schedule is run for (see below).
 */
export const SETTLED_SHARE = 1e-9;

/**
 * The longest schedule worked out month by month (twice the term: a 50,000-year term); it takes a few
 * milliseconds. Longer ones are worked out in closed form.
 */
export const MAX_SCHEDULED_MONTHS = 1_200_000;

/**
 * Month by month each rounding error grows with the balance by (1 + r) a month. Where (1 + r)^n is larger
 * than this, the residue could pass `SETTLED_SHARE` (and at 6.5 % over 10,000 years the level payment
 * equals the first month's interest to the last bit, so the balance never moves): such schedules are
 * worked out in closed form.
 */
export const MAX_SCHEDULE_GROWTH = 1e4;

/**
 * The payoff of the plan; undefined where it cannot be told: no level payment (a term of 0), figures that
 * overflow, a month count beyond exact integers, or a rate of −1,200 % a year or below whose schedule
 * cannot be worked out in closed form and whose rounding errors grow month by month.
 */
export function loanPayoff(plan: LoanPlan): LoanPayoff | undefined {
  const { principal, monthlyRate, months } = plan;
  const payment = levelPayment(principal, plan) + plan.extraPayment;
  if (![principal, monthlyRate, months, payment].every(Number.isFinite)) return undefined;
  if (2 * months > Number.MAX_SAFE_INTEGER) return undefined;
  const growsLittle = months * Math.log(Math.abs(1 + monthlyRate)) <= Math.log(MAX_SCHEDULE_GROWTH);
  if (2 * months <= MAX_SCHEDULED_MONTHS && growsLittle) return monthByMonthPayoff(plan);
  if (monthlyRate > -1) return closedFormPayoff(plan);
  return undefined;
}

/** The schedule run month by month, as a lender would run it. */
export function monthByMonthPayoff(plan: LoanPlan): LoanPayoff {
  const { principal, monthlyRate, months } = plan;
  const payment = levelPayment(principal, plan) + plan.extraPayment;
  const settled = principal * SETTLED_SHARE;
  let balance = principal;
  let interestPaid = 0;
  let monthsTaken = 0;
  while (balance > 0 && monthsTaken < 2 * months) {
    const interest = balance * monthlyRate;
    interestPaid += interest;
    balance -= payment - interest;
    monthsTaken += 1;
    if (balance <= settled) balance = 0;
  }
  return { monthsTaken, interestPaid };
}

/**
 * The same schedule solved in closed form, for a monthly rate above −1. With g = 1 + r the balance after
 * k payments of A is B(k) = P − (A − r·P)·(g^k − 1) ÷ r; the months taken are the first k at which B(k)
 * is at most the settled share, capped at twice the term; the interest paid is k·A − P + B(k) (the
 * payments less the principal repaid, with the last month's overpayment).
 */
export function closedFormPayoff(plan: LoanPlan): LoanPayoff {
  const { principal, monthlyRate: rate, months, extraPayment } = plan;
  const cap = Math.ceil(2 * months);
  if (!(principal > 0) || !(cap > 0)) return { monthsTaken: 0, interestPaid: 0 };
  const payment = levelPayment(principal, plan) + extraPayment;
  const settled = principal * SETTLED_SHARE;
  const monthsTaken = (monthsNeeded: number) => Math.min(cap, Math.max(1, Math.ceil(monthsNeeded)));

  if (rate === 0) {
    const taken = payment > 0 ? monthsTaken((principal - settled) / payment) : cap;
    return { monthsTaken: taken, interestPaid: 0 };
  }

  const logGrowth = Math.log1p(rate);
  const interestPaid = (taken: number, balance: number) => taken * payment - principal + balance;

  if (rate > 0 && extraPayment === 0) {
    // The level payment itself: B(k) = P·(1 − (g^k − 1) ÷ (g^n − 1)), which reaches the settled share at
    // k = n + log1p(s·(g^−n − 1)) ÷ ln g. Written with g^−n so that nothing overflows for long terms.
    const towardsEnd = Math.expm1(-months * logGrowth);
    const taken = monthsTaken(months + Math.log1p(SETTLED_SHARE * towardsEnd) / logGrowth);
    const repaidShare = Math.exp((taken - months) * logGrowth) * (Math.expm1(-taken * logGrowth) / towardsEnd);
    return { monthsTaken: taken, interestPaid: interestPaid(taken, principal * (1 - repaidShare)) };
  }

  // What the payment covers beyond the first month's interest, A − r·P; for the level payment at a positive
  // rate taken as P·r ÷ (g^n − 1), which does not cancel.
  const beyondInterest =
    rate > 0 ? (principal * rate) / Math.expm1(months * logGrowth) + extraPayment : payment - rate * principal;
  const balanceAfter = (taken: number) =>
    beyondInterest === 0 ? principal : principal - (beyondInterest * Math.expm1(taken * logGrowth)) / rate;
  // g^k = 1 + r·(P − s) ÷ (A − r·P) when the balance reaches the settled share s.
  const growthAtPayoff = (rate * (principal - settled)) / beyondInterest;
  const taken = beyondInterest > 0 && growthAtPayoff > -1 ? monthsTaken(Math.log1p(growthAtPayoff) / logGrowth) : cap;
  return { monthsTaken: taken, interestPaid: interestPaid(taken, balanceAfter(taken)) };
}
