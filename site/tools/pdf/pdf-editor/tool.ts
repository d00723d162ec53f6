import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/pdf-editor",
  title: "PDF Editor",
  description: "Add text, draw, and highlight on PDF documents directly in your browser.",
  page: () => import("./PdfEditor"),
};
