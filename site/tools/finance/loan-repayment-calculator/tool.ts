import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/loan-repayment-calculator",
  title: "Loan Repayment Calculator",
  description: "Calculate loan payments, total cost, and see how extra payments save interest.",
  page: () => import("./LoanRepaymentCalculator"),
};
