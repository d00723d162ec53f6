import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/word-to-pdf",
  title: "Word to PDF",
  description: "Convert Word documents (.docx) to PDF instantly in your browser.",
  page: () => import("./WordToPdf"),
};
