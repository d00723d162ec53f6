import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-modifiers/invert-color",
  title: "Invert Color",
  description: "Get the inverse (negative) of any color by subtracting each channel from 255.",
  page: () => import("./InvertColor"),
};
