import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/mortgage-calculator",
  title: "Mortgage Calculator",
  description: "Calculate monthly mortgage payments, total interest, and amortization.",
  page: () => import("./MortgageCalculator"),
};
