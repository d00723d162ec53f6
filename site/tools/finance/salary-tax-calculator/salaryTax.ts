import { formatFixed } from "../../kits/numbers";
import { dollarAmountText, finiteFigure } from "../moneyTexts";

/** A single filer's standard deduction. */
export const STANDARD_DEDUCTION = 13850;

/** Social Security and Medicare together, on the whole salary. */
const FICA_RATE = 0.0765;

interface FederalBracket {
  /** The highest taxable income the bracket covers. */
  readonly upTo: number;
  /** The tax on the income below the bracket. */
  readonly base: number;
  readonly rate: number;
}

const FEDERAL_BRACKETS: readonly FederalBracket[] = [
  { upTo: 11000, base: 0, rate: 0.1 },
  { upTo: 44725, base: 1100, rate: 0.12 },
  { upTo: 95375, base: 5147, rate: 0.22 },
  { upTo: 182100, base: 16290, rate: 0.24 },
  { upTo: 231250, base: 37104, rate: 0.32 },
  { upTo: 578125, base: 52832, rate: 0.35 },
  { upTo: Infinity, base: 174238, rate: 0.37 },
];

/** The federal income tax of a single filer on a taxable income. */
export function federalIncomeTax(taxable: number): number {
  let below = 0;
  for (const { upTo, base, rate } of FEDERAL_BRACKETS) {
    if (taxable <= upTo) return base + rate * (taxable - below);
    below = upTo;
  }
  // Only NaN is beyond the last bracket.
  return Number.NaN;
}

export interface SalaryTax {
  readonly takeHome: string;
  /** "$5,001.63 / month" */
  readonly monthly: string;
  readonly federal: string;
  readonly fica: string;
  readonly state: string;
  readonly effectiveRate: string;
}

/** What a single filer keeps of a salary after federal, FICA and a flat state tax. */
export function computeSalaryTax(salary: number, stateRatePercent: number): SalaryTax {
  const federal = federalIncomeTax(Math.max(0, salary - STANDARD_DEDUCTION));
  const fica = FICA_RATE * salary;
  const state = (stateRatePercent / 100) * salary;
  const total = federal + fica + state;
  const takeHome = salary - total;
  // No salary is no tax: the rate of 0 ÷ 0 reads as 0.
  const effectiveRate = salary === 0 ? 0 : (total / salary) * 100;
  const dollars = (value: number) => finiteFigure(value, (finite) => dollarAmountText(finite));
  const deducted = (value: number) => finiteFigure(value, (finite) => `-${dollarAmountText(finite)}`);
  return {
    takeHome: dollars(takeHome),
    monthly: finiteFigure(takeHome / 12, (value) => `${dollarAmountText(value)} / month`),
    federal: deducted(federal),
    fica: deducted(fica),
    state: deducted(state),
    effectiveRate: finiteFigure(effectiveRate, (value) => `${formatFixed(value, 1)}%`),
  };
}
