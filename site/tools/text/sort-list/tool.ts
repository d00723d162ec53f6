import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/list-tools/sort-list",
  title: "Sort List",
  description: "Sort a list of items alphabetically, numerically, ascending or descending.",
  page: () => import("./SortList"),
};
