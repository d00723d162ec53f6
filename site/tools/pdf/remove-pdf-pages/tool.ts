import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/remove-pdf-pages",
  title: "Remove PDF Pages",
  description: "Delete specific pages from a PDF document.",
  page: () => import("./RemovePdfPages"),
};
