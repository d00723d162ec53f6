import { describe, expect, it } from "vitest";
import { levelPayment, monthlyTerms } from "./levelPayment";
import { closedFormPayoff, loanPayoff, MAX_SCHEDULED_MONTHS, monthByMonthPayoff, type LoanPlan } from "./loanPayoff";

const plan = (principal: number, annualRate: number, years: number, extraPayment = 0): LoanPlan => ({
  principal,
  ...monthlyTerms(annualRate, years),
  extraPayment,
});

/** The textbook form, which overflows to ∞ ÷ ∞ for long terms. */
const textbookPayment = (principal: number, annualRate: number, years: number) => {
  const { monthlyRate: r, months: n } = monthlyTerms(annualRate, years);
  return (principal * r * (1 + r) ** n) / ((1 + r) ** n - 1);
};

describe("level payment", () => {
  it.each([
    [240000, 5.5, 30],
    [25000, 6.5, 5],
    [250000, 7, 30],
    [1234.56, 0.25, 1],
    [1e9, 29.99, 15],
    [5000, 1000, 2],
  ])("of %s at a yearly rate of %s over %s years agrees with the textbook form", (principal, rate, years) => {
    const payment = levelPayment(principal, monthlyTerms(rate, years));
    const textbook = textbookPayment(principal, rate, years);
    expect(Math.abs(payment - textbook)).toBeLessThan(1e-11 * textbook);
  });

  it("gives the defaults' payments", () => {
    expect(levelPayment(240000, monthlyTerms(5.5, 30)).toFixed(2)).toBe("1362.69");
    expect(levelPayment(25000, monthlyTerms(6.5, 5)).toFixed(2)).toBe("489.15");
  });

  it("spreads the principal evenly without interest, also at a negative rate", () => {
    expect(levelPayment(10000, monthlyTerms(0, 5))).toBeCloseTo(166.6667, 4);
    expect(levelPayment(10000, monthlyTerms(-3, 5))).toBeCloseTo(166.6667, 4);
  });

  it("tends to the monthly interest where the power overflows", () => {
    for (const [rate, years] of [
      [6.5, 100000],
      [7, 1e9],
      [1000, 1000],
    ] as const) {
      expect(Number.isNaN(textbookPayment(25000, rate, years))).toBe(true);
      expect(levelPayment(25000, monthlyTerms(rate, years))).toBeCloseTo((25000 * rate) / 1200, 8);
    }
  });

  it("keeps its precision for rates so small that 1 + r rounds to 1", () => {
    expect(textbookPayment(10000, 1e-16, 5)).toBe(Infinity);
    expect(levelPayment(10000, monthlyTerms(1e-16, 5))).toBeCloseTo(10000 / 60, 10);
    expect(levelPayment(240000, monthlyTerms(1e-9, 30))).toBeCloseTo(240000 / 360, 6);
  });

  it("is not finite for a term of 0", () => {
    expect(Number.isFinite(levelPayment(25000, monthlyTerms(6.5, 0)))).toBe(false);
    expect(Number.isFinite(levelPayment(25000, monthlyTerms(0, 0)))).toBe(false);
  });
});

describe("payoff without extra payment", () => {
  const principals = [0.01, 1, 999.99, 10000, 250000, 1234567.89, 1e12];
  const rates = [0, 1e-6, 0.5, 3.75, 5.5, 7, 12.99, 29.99, 100, 1000];
  const terms = [0.25, 1, 5, 15, 30, 50, 100, 1000, 10000, 50000, 1e6];

  it("takes exactly the term's months for every principal, rate and term", () => {
    const misses: string[] = [];
    for (const principal of principals)
      for (const rate of rates)
        for (const years of terms) {
          const months = loanPayoff(plan(principal, rate, years))?.monthsTaken;
          if (months !== 12 * years) misses.push(`${principal} at ${rate} % over ${years} years: ${months} months`);
        }
    expect(misses).toEqual([]);
  });

  it("leaves no residue month in the classic cases, with the interest of the level payment", () => {
    expect(loanPayoff(plan(250000, 7, 30))).toEqual({ monthsTaken: 360, interestPaid: expect.closeTo(348772.25, 2) });
    expect(loanPayoff(plan(10000, 0, 5))).toEqual({ monthsTaken: 60, interestPaid: 0 });
    expect(loanPayoff(plan(25000, 6.5, 5))).toEqual({ monthsTaken: 60, interestPaid: expect.closeTo(4349.22, 2) });
  });

  it("pays the level payment's interest over a 10,000-year term", () => {
    const payment = levelPayment(25000, monthlyTerms(6.5, 10000));
    const payoff = loanPayoff(plan(25000, 6.5, 10000));
    expect(payoff?.monthsTaken).toBe(120000);
    expect(payoff?.interestPaid).toBeCloseTo(120000 * payment - 25000, 4);
  });
});

describe("payoff with an extra payment", () => {
  it("ends early with the last month's interest counted in full", () => {
    expect(loanPayoff(plan(25000, 6.5, 5, 100))).toEqual({ monthsTaken: 49, interestPaid: expect.closeTo(3483.78, 2) });
  });

  it.each([
    // A sixth of a cent left after ten payments of $120.000833.
    [plan(1200.01, 0, 1, 20), 11],
    [plan(1200, 0, 1, 20), 10],
    // A seventh of a cent left after 291 payments.
    [plan(201583.17, 7, 30, 100), 292],
    [plan(201583.16, 7, 30, 100), 291],
  ])("counts a real remainder of a fraction of a cent as a month (%o)", (loan, months) => {
    expect(monthByMonthPayoff(loan).monthsTaken).toBe(months);
    expect(closedFormPayoff(loan).monthsTaken).toBe(months);
    expect(loanPayoff(loan)?.monthsTaken).toBe(months);
  });

  it("stops after twice the term when the payment does not cover the interest", () => {
    const payoff = loanPayoff(plan(25000, 6.5, 5, -400));
    expect(payoff?.monthsTaken).toBe(120);
    expect(payoff?.interestPaid).toBeGreaterThan(120 * 135);
  });

  it("pays a 10,000-year loan off within 14 years with $100 extra, as its first months run", () => {
    // The level payment is the monthly interest to the last bit, so the $100 repays the loan; those 159
    // months carry little rounding error when run one by one.
    const payoff = loanPayoff(plan(25000, 6.5, 10000, 100));
    const scheduled = monthByMonthPayoff(plan(25000, 6.5, 10000, 100));
    expect(payoff?.monthsTaken).toBe(159);
    expect(scheduled.monthsTaken).toBe(159);
    expect(payoff?.interestPaid).toBeCloseTo(scheduled.interestPaid, 6);
  });
});

describe("closed form beside the month-by-month schedule", () => {
  it.each([
    plan(25000, 6.5, 5, 100),
    plan(25000, 6.5, 5, -100),
    plan(25000, 6.5, 5, -400),
    plan(240000, 5.5, 30, 1234.56),
    plan(250000, 7, 30, 0.01),
    plan(99999.99, 29.99, 20, 50),
    plan(10000, 0, 5, 33.33),
    plan(10000, 0, 5, -200),
    plan(10000, -3, 5, 0),
    plan(10000, -3, 5, -150),
    plan(10000, -600, 5, 0),
    plan(10000, 12, 2.7, 0),
    plan(10000, 12, 2.7, 15),
    plan(3000, 1000, 1, 0),
    plan(3000, 1000, 1, 500),
    plan(10000, 0.001, 40000, 0),
  ])("agree on %o", (loan) => {
    const scheduled = monthByMonthPayoff(loan);
    const solved = closedFormPayoff(loan);
    expect(solved.monthsTaken).toBe(scheduled.monthsTaken);
    expect(Math.abs(solved.interestPaid - scheduled.interestPaid)).toBeLessThan(1e-8 * loan.principal);
  });

  it("take over past the longest month-by-month schedule without a seam", () => {
    const years = MAX_SCHEDULED_MONTHS / 24;
    for (const extra of [0, 0.5, -0.5]) {
      const last = loanPayoff(plan(10000, 0, years, extra));
      const next = loanPayoff(plan(10000, 0, years + 1 / 12, extra));
      expect(last).toEqual(monthByMonthPayoff(plan(10000, 0, years, extra)));
      expect(next).toEqual(closedFormPayoff(plan(10000, 0, years + 1 / 12, extra)));
      expect(Math.abs(next!.monthsTaken - last!.monthsTaken)).toBeLessThanOrEqual(2);
    }
  });
});

describe("payoff that cannot be told", () => {
  it.each([
    ["a term of 0", plan(25000, 6.5, 0)],
    ["an infinite term", plan(25000, 6.5, 1e308)],
    ["more months than exact integers", plan(25000, 6.5, 1e15)],
    ["an overflowing payment", plan(1e308, 1e308, 5)],
    ["a rate far below −1,200 % whose errors grow each month", plan(25000, -3000, 5)],
  ])("is undefined for %s", (_, loan) => {
    expect(loanPayoff(loan)).toBeUndefined();
  });

  it("is no payment at all for a principal of 0 or below, or a negative term", () => {
    expect(loanPayoff(plan(0, 6.5, 5))).toEqual({ monthsTaken: 0, interestPaid: 0 });
    expect(loanPayoff(plan(-5000, 6.5, 5, 100))).toEqual({ monthsTaken: 0, interestPaid: 0 });
    expect(loanPayoff(plan(25000, 6.5, -5))).toEqual({ monthsTaken: 0, interestPaid: 0 });
    expect(closedFormPayoff(plan(0, 6.5, 1e7))).toEqual({ monthsTaken: 0, interestPaid: 0 });
  });
});
