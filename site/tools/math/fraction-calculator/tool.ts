import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/fraction-calculator",
  title: "Fraction Calculator",
  description: "Perform arithmetic operations on fractions and get simplified results.",
  page: () => import("./FractionCalculator"),
};
