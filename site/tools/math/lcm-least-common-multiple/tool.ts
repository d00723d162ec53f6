import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/lcm-least-common-multiple",
  title: "LCM (Least Common Multiple)",
  description: "Find the least common multiple of two numbers.",
  page: () => import("./LcmCalculator"),
};
