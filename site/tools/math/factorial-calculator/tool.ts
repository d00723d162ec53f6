import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/factorial-calculator",
  title: "Factorial Calculator",
  description: "Calculate the factorial (n!) of any non-negative integer up to 1000.",
  page: () => import("./FactorialCalculator"),
};
