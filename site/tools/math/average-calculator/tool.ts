import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/average-calculator",
  title: "Average Calculator",
  description: "Calculate the arithmetic mean, sum, min, and max of a set of numbers.",
  page: () => import("./AverageCalculator"),
};
