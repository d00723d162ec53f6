import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-utilities/add-page-numbers",
  title: "Add Page Numbers",
  description: "Stamp page numbers onto every page of a PDF.",
  page: () => import("./AddPageNumbers"),
};
