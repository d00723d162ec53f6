import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/numbers/ascii-converter",
  title: "ASCII Converter",
  description: "Convert between text characters and their ASCII numeric codes.",
  page: () => import("./AsciiConverter"),
};
