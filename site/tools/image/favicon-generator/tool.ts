import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/favicon-generator",
  title: "Favicon Generator",
  description: "Generate a complete set of favicons for web, iOS, and Android from a single image.",
  page: () => import("./FaviconGenerator"),
};
