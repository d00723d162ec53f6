import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/merge-pdf",
  title: "Merge PDF",
  description: "Combine PDFs in the order you want with the easiest PDF merger available.",
  page: () => import("./MergePdf"),
};
