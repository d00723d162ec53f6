import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-string-generator",
  title: "Random String Generator",
  description: "Generate random strings with custom character sets, length, and quantity.",
  page: () => import("./RandomStringGenerator"),
};
