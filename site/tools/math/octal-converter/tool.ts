import type { ToolDeclaration } from "../../toolDeclaration";
import { loadRadixConverterPage } from "../radixConverter/loadRadixConverterPage";

export const tool: ToolDeclaration = {
  route: "/numbers/octal-converter",
  title: "Octal Converter",
  description: "Convert between octal and decimal number representations.",
  page: loadRadixConverterPage(async () => (await import("./octalNotation")).octalNotation),
};
