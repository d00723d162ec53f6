import { describe, expect, it } from "vitest";
import { computeSalaryTax, federalIncomeTax, STANDARD_DEDUCTION } from "./salaryTax";

describe("federal income tax", () => {
  it.each<[number, number]>([
    [0, 0],
    [5000, 500],
    [11000, 1100],
    [11100, 1112],
    [44725, 5147],
    [44825, 5169],
    [95375, 16290],
    [95475, 16314],
    [182100, 37104],
    [182200, 37136],
    [231250, 52832],
    [231350, 52867],
    // The last two brackets do not meet: 52,832 + 35 % of 346,875 is 174,238.25.
    [578125, 174238.25],
    [578225, 174275],
    [1_000_000, 330331.75],
  ])("on a taxable income of %s is %s", (taxable, tax) => {
    expect(federalIncomeTax(taxable)).toBeCloseTo(tax, 6);
  });
});

describe("take-home pay", () => {
  it("at the defaults", () => {
    expect(computeSalaryTax(80000, 5)).toEqual({
      takeHome: "$60,019.5",
      monthly: "$5,001.63 / month",
      federal: "-$9,860.5",
      fica: "-$6,120",
      state: "-$4,000",
      effectiveRate: "25.0%",
    });
  });

  it.each([STANDARD_DEDUCTION, 10000, 1])("pays no federal tax on a salary of %s", (salary) => {
    expect(computeSalaryTax(salary, 5).federal).toBe("-$0");
  });

  it("takes federal tax from the first dollar above the deduction", () => {
    expect(computeSalaryTax(STANDARD_DEDUCTION + 100, 0)).toMatchObject({ federal: "-$10", fica: "-$1,067.18" });
  });

  it("answers 0 ÷ 0 with a rate of 0 for no salary", () => {
    expect(computeSalaryTax(0, 5)).toEqual({
      takeHome: "$0",
      monthly: "$0 / month",
      federal: "-$0",
      fica: "-$0",
      state: "-$0",
      effectiveRate: "0.0%",
    });
  });

  it("follows the formulas below 0 and shows a dash past the range of a double", () => {
    expect(computeSalaryTax(-1000, 5)).toMatchObject({ fica: "-$-76.5", state: "-$-50", effectiveRate: "12.7%" });
    expect(computeSalaryTax(1e308, 1000)).toMatchObject({
      takeHome: "—",
      monthly: "—",
      state: "—",
      effectiveRate: "—",
    });
  });
});
