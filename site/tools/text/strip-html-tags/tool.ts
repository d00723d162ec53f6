import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/strip-html-tags",
  title: "Strip HTML Tags",
  description: "Remove all HTML tags from text, keeping only the readable content.",
  page: () => import("./StripHtmlTags"),
};
