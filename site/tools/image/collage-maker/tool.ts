import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/collage-maker",
  title: "Collage Maker",
  description: "Create a free-form photo collage. Drag, drop, resize, and rotate your images.",
  page: () => import("./CollageMaker"),
};
