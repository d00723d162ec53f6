import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-analysis/count-words",
  title: "Count Words",
  description: "Count words, characters, sentences, and paragraphs in your text.",
  page: () => import("./CountWords"),
};
