import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/css-beautifier",
  title: "CSS Minifier & Beautifier",
  description: "Format, beautify, and minify CSS code entirely in your browser.",
  page: () => import("./CssBeautifier"),
};
