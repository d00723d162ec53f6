import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-converters/json-to-csv",
  title: "JSON to CSV Converter",
  description: "Convert JSON arrays into CSV format instantly for Excel or data analysis.",
  page: () => import("./JsonToCsv"),
};
