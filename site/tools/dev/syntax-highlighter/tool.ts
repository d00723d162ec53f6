import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/syntax-highlighter",
  title: "Syntax Highlighter",
  description: "Highlight code with colored syntax for any language. Get the visual preview and HTML source.",
  page: () => import("./SyntaxHighlighter"),
};
