import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/salary-tax-calculator",
  title: "Salary Tax Calculator",
  description: "Estimate your US take-home pay after Federal, State, and FICA taxes.",
  page: () => import("./SalaryTaxCalculator"),
};
