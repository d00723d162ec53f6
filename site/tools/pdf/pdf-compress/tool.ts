import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/pdf-compress",
  title: "PDF Compress",
  description: "Reduce PDF file size drastically. Note: This converts text PDFs into image-based PDFs.",
  page: () => import("./PdfCompress"),
};
