import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/jpg-to-pdf",
  title: "JPG to PDF",
  description: "Convert JPG/PNG images to PDF in seconds.",
  page: () => import("./JpgToPdf"),
};
