import { describe, expect, it } from "vitest";
import { computeLoanRepayment, type LoanInputs } from "./loanRepayment";

const defaults: LoanInputs = { loanAmount: 25000, annualRate: 6.5, termYears: 5, extraPayment: 0 };
const repayment = (change: Partial<LoanInputs>) => computeLoanRepayment({ ...defaults, ...change });

describe("loan repayment", () => {
  it("gives the defaults' figures, without the extra-payment lines", () => {
    expect(computeLoanRepayment(defaults)).toEqual({
      requiredPayment: "$489.15",
      totalInterest: "$4,349.22",
      totalCost: "$29,349.22",
      timeToPayoff: "5 yrs 0 mos",
    });
  });

  it("shows the actual payment and the time saved with an extra payment", () => {
    expect(repayment({ extraPayment: 100 })).toEqual({
      requiredPayment: "$489.15",
      actualPayment: "Actual Payment: $589.15",
      totalInterest: "$3,483.78",
      totalCost: "$28,483.78",
      timeToPayoff: "4 yrs 1 mos",
      timeSaved: "0 yrs 11 mos",
    });
  });

  it.each<[Partial<LoanInputs>, string]>([
    [{ loanAmount: 250000, annualRate: 7, termYears: 30 }, "30 yrs 0 mos"],
    [{ loanAmount: 10000, annualRate: 0, termYears: 5 }, "5 yrs 0 mos"],
    [{ termYears: 10000 }, "10000 yrs 0 mos"],
    [{ termYears: 1e9 }, "1000000000 yrs 0 mos"],
    [{ annualRate: 1000, termYears: 30 }, "30 yrs 0 mos"],
    // A payment below the interest stops the schedule after twice the term.
    [{ extraPayment: -400 }, "10 yrs 0 mos"],
  ])("time to payoff with %o is %s, and no time saved without an extra payment", (change, time) => {
    const figures = repayment(change);
    expect(figures.timeToPayoff).toBe(time);
    if (!change.extraPayment) expect(figures.timeSaved).toBeUndefined();
  });

  it("gives a dash where no payment can be worked out, and never NaN or Infinity", () => {
    expect(repayment({ termYears: 0 })).toEqual({
      requiredPayment: "—",
      totalInterest: "—",
      totalCost: "—",
      timeToPayoff: "—",
    });
    expect(repayment({ termYears: 0, annualRate: 0, extraPayment: 50 }).actualPayment).toBe("Actual Payment: —");
    const extremes: Partial<LoanInputs>[] = [
      { loanAmount: 0 },
      { loanAmount: -25000 },
      { annualRate: 0 },
      { annualRate: -5 },
      { annualRate: -3000 },
      { annualRate: 1e308 },
      { termYears: -5 },
      { termYears: 1e308 },
      { loanAmount: 1e308, annualRate: 1000 },
      { loanAmount: 1e308, extraPayment: -1e308 },
      { extraPayment: 1e308 },
      { termYears: 0.1, extraPayment: 1 },
    ];
    for (const change of extremes) expect(Object.values(repayment(change)).join(" ")).not.toMatch(/NaN|Infinity/);
  });
});
