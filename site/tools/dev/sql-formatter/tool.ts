import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/sql-formatter",
  title: "SQL Formatter",
  description: "Format, beautify, and standardize your SQL queries instantly.",
  page: () => import("./SqlFormatter"),
};
