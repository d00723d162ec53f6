import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-choice-generator",
  title: "Random Choice Generator",
  description: "Randomly pick from your list of options",
  page: () => import("./RandomChoiceGenerator"),
};
