import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/resize-image",
  title: "Resize Image",
  description: "Resize an image to custom dimensions with optional aspect ratio lock.",
  page: () => import("./ResizeImage"),
};
