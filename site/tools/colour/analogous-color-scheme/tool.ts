import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-schemes/analogous-color-scheme",
  title: "Analogous Color Scheme",
  description: "Generate colors adjacent to the base color on the color wheel.",
  page: () => import("./AnalogousColorScheme"),
};
