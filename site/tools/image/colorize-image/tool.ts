import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-effects/colorize-image",
  title: "Colorize Image",
  description: "Tint an image with a selected color at adjustable strength.",
  page: () => import("./ColorizeImage"),
};
