import { csvCell } from "../dataFormats/csv";
import { converted, failed, messageOf, type ConversionOutcome } from "../dataFormats/outcome";

type Container = Record<string, unknown>;

const isContainer = (value: unknown): value is Container => typeof value === "object" && value !== null;

function cellText(value: unknown): string {
  if (value === undefined || value === null) return "";
  if (typeof value === "object") return JSON.stringify(value);
  return String(value);
}

/**
 * JSON turned into CSV: one line per element of the array (a single value counts as an array of one),
 * the columns being the union of the elements' keys in order of first appearance. An empty array gives
 * empty output.
 */
export function jsonToCsv(input: string): ConversionOutcome {
  let parsed: unknown;
  try {
    parsed = JSON.parse(input);
  } catch (error) {
    return failed(messageOf(error));
  }
  const elements = Array.isArray(parsed) ? parsed : [parsed];
  if (elements.length === 0) return converted("");
  const columns = new Set<string>();
  for (const element of elements) {
    if (isContainer(element)) for (const key of Object.keys(element)) columns.add(key);
  }
  const lines = [[...columns].map(csvCell).join(",")];
  for (const element of elements) {
    const cells = [...columns].map((column) =>
      isContainer(element) && Object.hasOwn(element, column) ? csvCell(cellText(element[column])) : "",
    );
    lines.push(cells.join(","));
  }
  return converted(lines.join("\n"));
}
