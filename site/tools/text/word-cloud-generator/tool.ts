import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-generators/word-cloud-generator",
  title: "Word Cloud Generator",
  description:
    "Create beautiful word clouds from any text. Visualize word frequency with customizable colors, fonts, and layouts.",
  page: () => import("./WordCloudGenerator"),
};
