import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/bulk-image-resize",
  title: "Bulk Image Resize",
  description: "Resize multiple images at once instantly in your browser.",
  page: () => import("./BulkImageResize"),
};
