import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-number-generator",
  title: "Random Number Generator",
  description: "Generate random integers or decimals within a custom range with duplicates control and sorting.",
  page: () => import("./RandomNumberGenerator"),
};
