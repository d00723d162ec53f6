import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/numbers/number-to-words",
  title: "Number to Words",
  description: "Convert any number into its English word representation.",
  page: () => import("./NumberToWords"),
};
