import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/rotate-pdf",
  title: "Rotate PDF",
  description: "Rotate your PDFs the way you need them.",
  page: () => import("./RotatePdf"),
};
