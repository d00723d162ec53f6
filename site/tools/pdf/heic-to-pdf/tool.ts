import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/heic-to-pdf",
  title: "HEIC to PDF",
  description: "Convert HEIC/HEIF photos to PDF documents.",
  page: () => import("./HeicToPdf"),
};
