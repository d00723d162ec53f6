import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/distance-two-points",
  title: "Distance Calculator",
  description: "Calculate the Euclidean distance between two points in 2D space.",
  page: () => import("./DistanceCalculator"),
};
