import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-schemes/complementary-color",
  title: "Complementary Color",
  description: "Find the complementary (opposite) color by shifting the hue by 180°.",
  page: () => import("./ComplementaryColor"),
};
