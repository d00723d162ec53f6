import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/cpm-calculator",
  title: "CPM Calculator",
  description: "Calculate CPM (Cost Per Mille), total ad cost, or impressions. Essential for digital advertising and media buying.",
  page: () => import("./CpmCalculator"),
};
