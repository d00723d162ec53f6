import type { ToolDeclaration } from "../../toolDeclaration";
import { loadRadixConverterPage } from "../radixConverter/loadRadixConverterPage";

export const tool: ToolDeclaration = {
  route: "/numbers/hex-converter",
  title: "Hex Converter",
  description: "Convert between hexadecimal and decimal number representations.",
  page: loadRadixConverterPage(async () => (await import("./hexNotation")).hexNotation),
};
