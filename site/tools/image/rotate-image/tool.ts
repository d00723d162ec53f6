import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/rotate-image",
  title: "Rotate Image",
  description: "Rotate an image by any angle. The canvas expands to fit the rotated result.",
  page: () => import("./RotateImage"),
};
