import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/list-tools/remove-duplicate-lines",
  title: "Remove Duplicate Lines",
  description: "Remove duplicate lines from text, keeping only the first occurrence.",
  page: () => import("./RemoveDuplicateLines"),
};
