import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/midpoint-calculator",
  title: "Midpoint Calculator",
  description: "Find the midpoint between two coordinate points in 2D space.",
  page: () => import("./MidpointCalculator"),
};
