import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/percentage-calculator",
  title: "Percentage Calculator",
  description: "Five different percentage calculation modes for all your percentage needs.",
  page: () => import("./PercentageCalculator"),
};
