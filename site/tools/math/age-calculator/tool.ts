import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/age-calculator",
  title: "Age Calculator",
  description: "Calculate your exact age in years, months, and days with birthday countdown.",
  page: () => import("./AgeCalculator"),
};
