import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/slope-calculator",
  title: "Slope Calculator",
  description: "Calculate the slope, y-intercept, equation of line, and angle between two points.",
  page: () => import("./SlopeCalculator"),
};
