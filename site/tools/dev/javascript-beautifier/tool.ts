import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/javascript-beautifier",
  title: "JavaScript Beautifier",
  description: "Format and beautify minified or messy JavaScript code with proper indentation.",
  page: () => import("./JavascriptBeautifier"),
};
