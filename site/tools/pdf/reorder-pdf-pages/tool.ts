import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/reorder-pdf-pages",
  title: "Reorder PDF Pages",
  description: "Rearrange the page order of a PDF.",
  page: () => import("./ReorderPdfPages"),
};
