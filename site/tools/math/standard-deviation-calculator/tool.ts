import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/standard-deviation-calculator",
  title: "Standard Deviation",
  description: "Calculate the standard deviation, variance, mean, and sum of a set of numbers.",
  page: () => import("./StandardDeviation"),
};
