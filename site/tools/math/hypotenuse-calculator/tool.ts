import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/hypotenuse-calculator",
  title: "Hypotenuse Calculator",
  description: "Calculate the hypotenuse of a right triangle using the Pythagorean theorem.",
  page: () => import("./HypotenuseCalculator"),
};
