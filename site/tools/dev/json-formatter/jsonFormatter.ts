import { converted, failed, messageOf, type ConversionOutcome } from "../dataFormats/outcome";

export type IndentChoice = "2" | "4" | "tab";
export type JsonLayout = "beautify" | "minify";

/** One tab, or that many spaces. */
export function indentUnit(choice: IndentChoice): string {
  return choice === "tab" ? "\t" : " ".repeat(Number(choice));
}

/** The JSON parsed strictly and written again, indented by the unit per level or with no white space. */
export function formatJson(input: string, layout: JsonLayout, indent: IndentChoice): ConversionOutcome {
  let value: unknown;
  try {
    value = JSON.parse(input);
  } catch (error) {
    return failed(messageOf(error));
  }
  return converted(layout === "minify" ? JSON.stringify(value) : JSON.stringify(value, null, indentUnit(indent)));
}
