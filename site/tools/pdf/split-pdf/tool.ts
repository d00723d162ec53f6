import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/split-pdf",
  title: "Split PDF",
  description: "Extract specific pages from a PDF to create a new one.",
  page: () => import("./SplitPdf"),
};
