import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/json-formatter",
  title: "JSON Formatter & Validator",
  description: "Beautify, minify, and validate JSON with syntax highlighting and configurable indentation.",
  page: () => import("./JsonFormatter"),
};
