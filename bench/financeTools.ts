// Median time to work out a loan's payoff in Node (the same code the Loan Repayment Calculator runs on
// every change): the schedule run month by month over 10,000 years and over the longest schedule the page
// still runs month by month, and the page's whole recomputation for very long terms (solved in closed form).
import { performance } from "node:perf_hooks";

import { computeLoanRepayment } from "../site/tools/finance/loan-repayment-calculator/loanRepayment";
import { monthlyTerms } from "../site/tools/finance/loans/levelPayment";
import { MAX_SCHEDULED_MONTHS, monthByMonthPayoff, type LoanPlan } from "../site/tools/finance/loans/loanPayoff";
import { median } from "./figures";

const warmUpRuns = 5;
const measuredRuns = 21;

function timed(name: string, run: () => unknown): void {
  for (let count = 0; count < warmUpRuns; count++) run();
  const times: number[] = [];
  for (let count = 0; count < measuredRuns; count++) {
    const started = performance.now();
    run();
    times.push(performance.now() - started);
  }
  const middle = median(times);
  const text = middle >= 1 ? `${middle.toFixed(2)} ms` : `${(middle * 1000).toFixed(1)} µs`;
  console.log(`  ${name.padEnd(100)} median ${text} over ${measuredRuns} runs`);
}

const plan = (annualRate: number, years: number, extraPayment: number): LoanPlan => ({
  principal: 25000,
  ...monthlyTerms(annualRate, years),
  extraPayment,
});
const longestYears = MAX_SCHEDULED_MONTHS / 24;

timed("month by month, 10,000 years without interest (120,000 months)", () => monthByMonthPayoff(plan(0, 10000, 0)));
timed("month by month, 10,000 years at 6.5 %, payment below the interest (240,000 months)", () =>
  monthByMonthPayoff(plan(6.5, 10000, -200)),
);
timed(`month by month, ${longestYears.toLocaleString("en-US")} years without interest (600,000 months)`, () =>
  monthByMonthPayoff(plan(0, longestYears, 0)),
);
timed(
  `month by month, ${longestYears.toLocaleString("en-US")} years, payment below the interest (the page's longest: 1,200,000 months)`,
  () => monthByMonthPayoff(plan(0, longestYears, -1)),
);
timed("the page's recomputation, 10,000 years at 6.5 % (closed form)", () =>
  computeLoanRepayment({ loanAmount: 25000, annualRate: 6.5, termYears: 10000, extraPayment: 0 }),
);
timed("the page's recomputation, 1,000,000,000 years at 6.5 % with $100 extra (closed form)", () =>
  computeLoanRepayment({ loanAmount: 25000, annualRate: 6.5, termYears: 1e9, extraPayment: 100 }),
);
