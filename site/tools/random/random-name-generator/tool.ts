import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-name-generator",
  title: "Random Name Generator",
  description: "Generate random person names from a dataset of common first and last names.",
  page: () => import("./RandomNameGenerator"),
};
