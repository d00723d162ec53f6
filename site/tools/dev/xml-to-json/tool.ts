import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-converters/xml-to-json",
  title: "XML to JSON",
  description: "Convert XML data to JSON format with attribute and nesting support.",
  page: () => import("./XmlToJson"),
};
