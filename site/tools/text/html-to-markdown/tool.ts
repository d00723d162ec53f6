import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/html-to-markdown",
  title: "HTML to Markdown",
  description: "Strip HTML tags and convert HTML content to clean Markdown format.",
  page: () => import("./HtmlToMarkdown"),
};
