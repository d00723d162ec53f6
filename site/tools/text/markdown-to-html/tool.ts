import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/markdown-to-html",
  title: "Markdown to HTML",
  description:
    "Convert Markdown text to HTML output. Supports headings, bold, italic, links, images, lists, code blocks, and more.",
  page: () => import("./MarkdownToHtml"),
};
