import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/unit-converter",
  title: "Unit Converter",
  description: "Convert between units of length, weight, temperature, volume, and more.",
  page: () => import("./UnitConverter"),
};
