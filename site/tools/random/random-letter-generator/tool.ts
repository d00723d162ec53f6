import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-letter-generator",
  title: "Random Letter Generator",
  description: "Generate random letters from the alphabet",
  page: () => import("./RandomLetterGenerator"),
};
