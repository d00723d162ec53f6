import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/list-tools/list-randomizer",
  title: "List Randomizer",
  description: "Randomly shuffle the order of lines in your text using the Fisher-Yates algorithm.",
  page: () => import("./ListRandomizer"),
};
