import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/pdf-to-excel",
  title: "PDF to Excel",
  description: "Extract PDF content into Excel spreadsheets (.xlsx) in your browser.",
  page: () => import("./PdfToExcel"),
};
