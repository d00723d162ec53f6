import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-utilities/pdf-watermark",
  title: "PDF Watermark",
  description: "Add text watermarks to every page of a PDF.",
  page: () => import("./PdfWatermark"),
};
