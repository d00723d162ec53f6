import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/html-minifier",
  title: "HTML Minifier",
  description: "Minify HTML code by removing comments and collapsing whitespace.",
  page: () => import("./HtmlMinifier"),
};
