import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/random-decision-maker",
  title: "Random Decision Maker",
  description: "Let fate decide! Get a random yes, no, or maybe answer to your question",
  page: () => import("./RandomDecisionMaker"),
};
