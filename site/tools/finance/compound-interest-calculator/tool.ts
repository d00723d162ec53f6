import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/compound-interest-calculator",
  title: "Compound Interest Calculator",
  description: "Calculate compound interest with monthly contributions to see how your money grows.",
  page: () => import("./CompoundInterestCalculator"),
};
