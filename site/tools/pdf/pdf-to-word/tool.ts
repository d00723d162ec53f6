import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/pdf-to-word",
  title: "PDF to Word",
  description: "Convert PDF files to editable Word documents (.docx) in your browser.",
  page: () => import("./PdfToWord"),
};
