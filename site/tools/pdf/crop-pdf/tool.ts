import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/pdf-editors/crop-pdf",
  title: "Crop PDF",
  description: "Crop PDF pages by trimming margins from all sides.",
  page: () => import("./CropPdf"),
};
