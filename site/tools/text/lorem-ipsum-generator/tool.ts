import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/lorem-ipsum-generator",
  title: "Lorem Ipsum Generator",
  description: "Generate placeholder paragraphs for mockups, wireframes, articles, and design comps.",
  page: () => import("./LoremIpsumGenerator"),
};
