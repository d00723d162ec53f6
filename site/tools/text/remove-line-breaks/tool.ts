import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/list-tools/remove-line-breaks",
  title: "Remove Line Breaks",
  description: "Join all lines into a single line, separated by a custom delimiter.",
  page: () => import("./RemoveLineBreaks"),
};
