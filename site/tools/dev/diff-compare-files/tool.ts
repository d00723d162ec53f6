import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/diff-compare-files",
  title: "Diff / Compare Files",
  description: "Compare two texts side by side and highlight additions, deletions, and changes.",
  page: () => import("./DiffCompareFiles"),
};
