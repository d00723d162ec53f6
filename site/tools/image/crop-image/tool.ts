import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/crop-image",
  title: "Crop Image",
  description: "Crop an image visually — drag, resize, and adjust the crop area interactively.",
  page: () => import("./CropImage"),
};
