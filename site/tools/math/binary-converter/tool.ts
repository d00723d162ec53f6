import type { ToolDeclaration } from "../../toolDeclaration";
import { loadRadixConverterPage } from "../radixConverter/loadRadixConverterPage";

export const tool: ToolDeclaration = {
  route: "/numbers/binary-converter",
  title: "Binary Converter",
  description: "Convert between binary and decimal number representations.",
  page: loadRadixConverterPage(async () => (await import("./binaryNotation")).binaryNotation),
};
