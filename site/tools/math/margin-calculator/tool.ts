import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/margin-calculator",
  title: "Margin Calculator",
  description: "Calculate profit margin, markup percentage, and selling price from cost.",
  page: () => import("./MarginCalculator"),
};
