import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/exponent-calculator",
  title: "Exponent Calculator",
  description: "Calculate the power/exponent of a number (base raised to exponent).",
  page: () => import("./ExponentCalculator"),
};
