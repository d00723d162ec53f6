import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/numbers/generate-list-numbers",
  title: "Generate List of Numbers",
  description: "Create a sequence of numbers with custom start, end, step, separator, prefix, and suffix.",
  page: () => import("./GenerateListNumbers"),
};
