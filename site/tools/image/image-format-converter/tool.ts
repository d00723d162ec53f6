import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/image-format-converter",
  title: "Format Converter",
  description: "Convert images between PNG, JPEG, and WebP formats securely in your browser.",
  page: () => import("./FormatConverter"),
};
