import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-converters/csv-to-json",
  title: "CSV to JSON Converter",
  description: "Convert CSV data into formatted JSON arrays instantly.",
  page: () => import("./CsvToJson"),
};
