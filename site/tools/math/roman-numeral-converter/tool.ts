import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/roman-numeral-converter",
  title: "Roman Numeral Converter",
  description: "Convert between decimal numbers and Roman numerals (1-3999).",
  page: () => import("./RomanNumeralConverter"),
};
