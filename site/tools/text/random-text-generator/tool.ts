import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/random-text-generator",
  title: "Random Text Generator",
  description: "Generate random placeholder text — lorem ipsum, English words, or random characters.",
  page: () => import("./RandomTextGenerator"),
};
