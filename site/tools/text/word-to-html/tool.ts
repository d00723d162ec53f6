import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/word-to-html",
  title: "Word to HTML",
  description: "Convert Word documents to clean HTML code.",
  page: () => import("./WordToHtml"),
};
