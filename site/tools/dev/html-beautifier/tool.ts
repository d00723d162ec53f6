import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/html-beautifier",
  title: "HTML Beautifier",
  description: "Format and beautify minified or messy HTML with proper indentation and line breaks.",
  page: () => import("./HtmlBeautifier"),
};
