import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-adjustments/sharpen-image",
  title: "Sharpen Image",
  description: "Sharpen the details in an image using a convolution kernel.",
  page: () => import("./SharpenImage"),
};
