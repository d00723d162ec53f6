import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/code-formatters/css-inliner",
  title: "CSS Inliner",
  description: "Convert CSS stylesheet rules to inline styles on HTML elements. Useful for email templates.",
  page: () => import("./CssInliner"),
};
