import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-converters/json-to-xml",
  title: "JSON to XML",
  description: "Convert JSON data to well-formatted XML with proper indentation.",
  page: () => import("./JsonToXml"),
};
