import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/perimeter-calculator",
  title: "Perimeter Calculator",
  description: "Calculate the perimeter or circumference of geometric shapes.",
  page: () => import("./PerimeterCalculator"),
};
