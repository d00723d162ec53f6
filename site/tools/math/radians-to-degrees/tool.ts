import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/geometry/radians-to-degrees",
  title: "Radians/Degrees Converter",
  description: "Convert between radians and degrees.",
  page: () => import("./RadiansDegreesConverter"),
};
