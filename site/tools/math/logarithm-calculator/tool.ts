import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/logarithm-calculator",
  title: "Logarithm Calculator",
  description: "Calculate the logarithm of a number to any base.",
  page: () => import("./LogarithmCalculator"),
};
