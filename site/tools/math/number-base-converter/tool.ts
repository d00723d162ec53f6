import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/numbers/number-base-converter",
  title: "Number Base Converter",
  description: "Convert numbers between any base from 2 to 36 (binary, octal, decimal, hex, and more).",
  page: () => import("./NumberBaseConverter"),
};
