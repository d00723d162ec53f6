import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/placeholder-image-generator",
  title: "Placeholder Image Generator",
  description: "Generate fast SVG placeholder images for your web designs.",
  page: () => import("./PlaceholderImageGenerator"),
};
