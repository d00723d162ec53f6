import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/round-corners-image",
  title: "Round Corners",
  description: "Add rounded corners to any image with adjustable radius per corner. Download as PNG with transparency.",
  page: () => import("./RoundCorners"),
};
