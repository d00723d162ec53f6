import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-adjustments/invert-image-colors",
  title: "Invert Image Colors",
  description: "Invert all colors of an image. Each pixel's RGB channels are subtracted from 255.",
  page: () => import("./InvertImageColors"),
};
