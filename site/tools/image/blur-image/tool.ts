import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-adjustments/blur-image",
  title: "Blur Image",
  description: "Apply a Gaussian blur effect to an image.",
  page: () => import("./BlurImage"),
};
