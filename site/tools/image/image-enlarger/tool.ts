import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/image-enlarger",
  title: "Image Enlarger",
  description:
    "Upscale and enlarge images with high-quality smooth interpolation. Choose a scale factor or set custom dimensions.",
  page: () => import("./ImageEnlarger"),
};
