import { converted, failed, messageOf, type ConversionOutcome } from "../dataFormats/outcome";

export const BLANK_JSON_MESSAGE = "Please enter JSON.";
export const XML_DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>';

const XML_ESCAPES: Readonly<Record<string, string>> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&apos;",
};

export function escapeXmlText(text: string): string {
  return text.replace(/[&<>"']/g, (character) => XML_ESCAPES[character]!);
}

/**
 * A member key as an element name: characters other than ASCII letters, digits, "_", "." and "-" become
 * "_", and "_" goes in front of a name that does not start with a letter or "_" (an empty key included).
 */
export function elementName(key: string): string {
  const name = key.replace(/[^A-Za-z0-9_.-]/g, "_");
  return /^[A-Za-z_]/.test(name) ? name : `_${name}`;
}

// The XML 1.0 Name production.
const NAME_START = ":A-Z_a-z\\u00C0-\\u00D6\\u00D8-\\u00F6\\u00F8-\\u02FF\\u0370-\\u037D\\u037F-\\u1FFF\\u200C-\\u200D\\u2070-\\u218F\\u2C00-\\u2FEF\\u3001-\\uD7FF\\uF900-\\uFDCF\\uFDF0-\\uFFFD\\u{10000}-\\u{EFFFF}";
const XML_NAME = new RegExp(`^[${NAME_START}][${NAME_START}\\-.0-9\\u00B7\\u0300-\\u036F\\u203F-\\u2040]*$`, "u");

export function invalidRootNameMessage(name: string): string {
  return `Invalid root element name: "${name}" is not a valid XML name.`;
}

function writeElement(name: string, value: unknown, depth: number, lines: string[]): void {
  const indent = "  ".repeat(depth);
  if (Array.isArray(value)) {
    for (const item of value) writeElement(name, item, depth, lines);
  } else if (value === null) {
    lines.push(`${indent}<${name} />`);
  } else if (typeof value === "object") {
    const members = Object.entries(value);
    if (members.length === 0) {
      lines.push(`${indent}<${name} />`);
      return;
    }
    lines.push(`${indent}<${name}>`);
    for (const [key, member] of members) writeElement(elementName(key), member, depth + 1, lines);
    lines.push(`${indent}</${name}>`);
  } else {
    lines.push(`${indent}<${name}>${escapeXmlText(String(value))}</${name}>`);
  }
}

/** JSON written as indented XML under the root name ("root" when the field is blank). */
export function jsonToXml(input: string, rootField: string): ConversionOutcome {
  if (input.trim() === "") return failed(BLANK_JSON_MESSAGE);
  let value: unknown;
  try {
    value = JSON.parse(input);
  } catch (error) {
    return failed(`Invalid JSON: ${messageOf(error)}`);
  }
  const rootName = rootField.trim() || "root";
  if (!XML_NAME.test(rootName)) return failed(invalidRootNameMessage(rootName));
  const lines = [XML_DECLARATION];
  writeElement(rootName, value, 0, lines);
  return converted(`${lines.join("\n")}\n`);
}
