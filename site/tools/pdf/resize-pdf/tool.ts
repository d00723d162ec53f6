import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/resize-pdf",
  title: "Resize PDF",
  description: "Change PDF page dimensions to standard sizes or custom dimensions.",
  page: () => import("./ResizePdf"),
};
