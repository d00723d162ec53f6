import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/team-generator",
  title: "Team Generator",
  description: "Split a list of names into random teams. Uses the Fisher-Yates shuffle for fair distribution.",
  page: () => import("./TeamGenerator"),
};
