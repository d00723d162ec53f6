import { describe, expect, it } from "vitest";
import { computeMortgage, type MortgageInputs } from "./mortgageCalculator";

const defaults: MortgageInputs = { homePrice: 300000, downPayment: 60000, annualRate: 5.5, termYears: 30 };

describe("mortgage", () => {
  it("gives the defaults' figures", () => {
    expect(computeMortgage(defaults)).toEqual({
      monthlyPayment: "$1362.69",
      principal: "$240,000",
      totalInterest: "$250,569.7",
      totalCost: "$490,569.7",
    });
  });

  it.each<[Partial<MortgageInputs>, Partial<ReturnType<typeof computeMortgage>>]>([
    [{ termYears: 15 }, { monthlyPayment: "$1961.00", totalInterest: "$112,980.05" }],
    [{ annualRate: 0 }, { monthlyPayment: "$666.67", totalInterest: "$0", totalCost: "$240,000" }],
    [
      { annualRate: -2, termYears: 20 },
      { monthlyPayment: "$1000.00", totalInterest: "$0" },
    ],
    [{ homePrice: 250000.12345 }, { principal: "$190,000.123" }],
    [{ homePrice: 0 }, { monthlyPayment: "$-340.67", principal: "$-60,000", totalCost: "$-122,642.42" }],
    // The payment tends to the monthly interest where (1 + r)^n overflows.
    [{ annualRate: 1000 }, { monthlyPayment: "$200000.00", totalCost: "$72,000,000" }],
  ])("with %o gives %o", (change, figures) => {
    expect(computeMortgage({ ...defaults, ...change })).toMatchObject(figures);
  });

  it.each<Partial<MortgageInputs>>([
    { annualRate: 1e308 },
    { homePrice: 1e308, downPayment: -1e308 },
    { homePrice: 1e308, annualRate: 1000 },
    { homePrice: -1e308, downPayment: 1e308, annualRate: 1e-300 },
  ])("shows a dash, never NaN or Infinity, where the sums overflow (%o)", (change) => {
    const texts = Object.values(computeMortgage({ ...defaults, ...change }));
    expect(texts.join(" ")).not.toMatch(/NaN|Infinity/);
    expect(texts).toContain("—");
  });
});
