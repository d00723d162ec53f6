import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-schemes/triad-color-scheme",
  title: "Triad Color Scheme",
  description: "Generate 3 equidistant colors on the color wheel (120° apart).",
  page: () => import("./TriadColorScheme"),
};
