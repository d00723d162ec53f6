import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/sales-tax-calculator",
  title: "Sales Tax Calculator",
  description: "Add sales tax to a price or extract tax from a tax-inclusive price.",
  page: () => import("./SalesTaxCalculator"),
};
