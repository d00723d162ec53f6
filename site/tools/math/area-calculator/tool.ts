import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/area-calculator",
  title: "Area Calculator",
  description: "Calculate the area of geometric shapes including triangles, circles, rectangles, and more.",
  page: () => import("./AreaCalculator"),
};
