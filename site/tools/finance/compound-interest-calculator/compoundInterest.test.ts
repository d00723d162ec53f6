import { describe, expect, it } from "vitest";
import { computeSavingsGrowth, type SavingsInputs } from "./compoundInterest";

const defaults: SavingsInputs = {
  initialInvestment: 10000,
  monthlyContribution: 500,
  years: 10,
  annualRate: 7,
  periodsPerYear: 12,
};
const growth = (change: Partial<SavingsInputs>) => computeSavingsGrowth({ ...defaults, ...change });

describe("compound interest", () => {
  it("gives the defaults' figures", () => {
    expect(computeSavingsGrowth(defaults)).toEqual({
      caption: "Total Balance After 10 Years",
      totalBalance: "$106,639.02",
      totalPrincipal: "$70,000",
      totalInterest: "+$36,639.02",
    });
  });

  it.each<[Partial<SavingsInputs>, Partial<ReturnType<typeof computeSavingsGrowth>>]>([
    [{ annualRate: 0 }, { totalBalance: "$70,000", totalInterest: "+$0" }],
    // So small a rate that 1 + i rounds to 1 in double precision: the contributions still add up.
    [{ annualRate: 1e-11 }, { totalBalance: "$70,000", totalInterest: "+$0" }],
    [{ periodsPerYear: 1 }, { totalBalance: "$102,570.2" }],
    [{ periodsPerYear: 4 }, { totalBalance: "$105,867.17" }],
    [{ periodsPerYear: 365 }, { totalBalance: "$107,017.68" }],
    [
      { monthlyContribution: 0, years: 2.5, periodsPerYear: 1 },
      { caption: "Total Balance After 2.5 Years", totalBalance: "$11,842.94" },
    ],
    [{ years: 0 }, { caption: "Total Balance After 0 Years", totalBalance: "$10,000", totalInterest: "+$0" }],
    [
      { annualRate: -5, monthlyContribution: 0 },
      { totalBalance: "$6,058.97", totalInterest: "+$-3,941.03" },
    ],
  ])("with %o gives %o", (change, figures) => {
    expect(growth(change)).toMatchObject(figures);
  });

  it.each<Partial<SavingsInputs>>([
    { years: 1e308 },
    { years: -1e308 },
    { annualRate: 1e308 },
    { annualRate: -500, years: 2.5, periodsPerYear: 1 },
    { initialInvestment: 1e308, annualRate: 1000 },
    { monthlyContribution: -1e308 },
  ])("shows a dash where the sums overflow or break down, never NaN or Infinity (%o)", (change) => {
    const texts = Object.values(growth(change));
    expect(texts.join(" ")).not.toMatch(/NaN|Infinity/);
    expect(texts).toContain("—");
  });
});
