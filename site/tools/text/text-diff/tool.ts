import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/text-diff",
  title: "Text Diff",
  description: "Compare two texts side by side and see the differences highlighted line by line.",
  page: () => import("./TextDiff"),
};
