import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-generators/random-color",
  title: "Random Color Generator",
  description: "Generate random colors with their hex, RGB, and HSL values.",
  page: () => import("./RandomColorGenerator"),
};
