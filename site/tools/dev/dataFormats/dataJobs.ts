import { csvToJson } from "../csv-to-json/csvToJson";
import { formatJson, type IndentChoice, type JsonLayout } from "../json-formatter/jsonFormatter";
import { jsonToCsv } from "../json-to-csv/jsonToCsv";
import { jsonToXml } from "../json-to-xml/jsonToXml";
import type { CodeLanguage } from "../highlighting/rules";
import { highlightedHtmlSource } from "../syntax-highlighter/syntaxHighlighter";
import { converted, type ConversionOutcome } from "./outcome";

/** The conversions and formatting that can run in a worker (they need no DOM). */
export type DataJob =
  | { readonly kind: "format-json"; readonly input: string; readonly layout: JsonLayout; readonly indent: IndentChoice }
  | { readonly kind: "csv-to-json"; readonly input: string }
  | { readonly kind: "json-to-csv"; readonly input: string }
  | { readonly kind: "json-to-xml"; readonly input: string; readonly rootName: string }
  | { readonly kind: "highlight-code"; readonly input: string; readonly language: CodeLanguage };

export function runDataJob(job: DataJob): ConversionOutcome {
  switch (job.kind) {
    case "format-json":
      return formatJson(job.input, job.layout, job.indent);
    case "csv-to-json":
      return csvToJson(job.input);
    case "json-to-csv":
      return jsonToCsv(job.input);
    case "json-to-xml":
      return jsonToXml(job.input, job.rootName);
    case "highlight-code":
      return converted(highlightedHtmlSource(job.input, job.language));
  }
}
