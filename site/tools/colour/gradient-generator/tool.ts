import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-generators/gradient-generator",
  title: "Gradient Generator",
  description: "Generate a smooth color gradient between two colors with customizable intermediate steps.",
  page: () => import("./GradientGenerator"),
};
