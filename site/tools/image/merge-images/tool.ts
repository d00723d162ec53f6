import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/merge-images",
  title: "Merge Images",
  description: "Merge two images side by side (horizontally) or stacked (vertically).",
  page: () => import("./MergeImages"),
};
