import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/discount-calculator",
  title: "Discount Calculator",
  description: "Calculate discount amount, final price, and savings instantly.",
  page: () => import("./DiscountCalculator"),
};
