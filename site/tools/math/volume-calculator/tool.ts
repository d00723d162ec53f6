import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/volume-calculator",
  title: "Volume Calculator",
  description: "Calculate the volume of 3D geometric shapes.",
  page: () => import("./VolumeCalculator"),
};
