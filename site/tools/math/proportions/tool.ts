import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/proportions",
  title: "Proportions",
  description: "Check if two ratios are proportional (A/B = C/D).",
  page: () => import("./Proportions"),
};
