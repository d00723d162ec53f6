import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/dice-roller",
  title: "Dice Roller",
  description: "Roll any number of dice with any number of sides. See individual results, sums, and statistics.",
  page: () => import("./DiceRoller"),
};
