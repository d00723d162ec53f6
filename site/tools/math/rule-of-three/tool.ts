import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/rule-of-three",
  title: "Rule of Three",
  description: "Proportional calculation: if A relates to B, then C relates to X.",
  page: () => import("./RuleOfThree"),
};
