import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/case-converter",
  title: "Case Converter",
  description: "Convert text between different letter case formats.",
  page: () => import("./CaseConverter"),
};
