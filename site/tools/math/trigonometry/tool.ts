import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/trigonometry",
  title: "Trigonometry Calculator",
  description: "Calculate sine, cosine, tangent and their reciprocals for any angle.",
  page: () => import("./TrigonometryCalculator"),
};
