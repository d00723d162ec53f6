import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-color-picker",
  title: "Random Color Picker",
  description: "Generate random colors with hex, RGB, and HSL values. Click any color to copy its hex code.",
  page: () => import("./RandomColorPicker"),
};
