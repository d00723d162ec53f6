import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/tdee-calculator",
  title: "TDEE Calculator",
  description: "Calculate your Total Daily Energy Expenditure and macronutrient targets.",
  page: () => import("./TdeeCalculator"),
};
