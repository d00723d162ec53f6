import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-converters/pdf-to-image",
  title: "PDF to Image",
  description: "Convert every page of your PDF into high-quality PNG or JPEG images.",
  page: () => import("./PdfToImage"),
};
