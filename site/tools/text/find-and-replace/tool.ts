import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/find-and-replace",
  title: "Find and Replace",
  description: "Search for text or regex patterns and replace all occurrences.",
  page: () => import("./FindAndReplace"),
};
