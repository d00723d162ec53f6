import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-generators/hex-to-color",
  title: "Hex to Color",
  description: "Convert any hex color code to a visual color preview with RGB, HSL values and closest CSS color name.",
  page: () => import("./HexToColor"),
};
