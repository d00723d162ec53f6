import { declaresEntities } from "../dataFormats/doctype";
import { converted, failed, messageOf, setMember, type ConversionOutcome } from "../dataFormats/outcome";

export const BLANK_XML_MESSAGE = "Please enter XML.";
export const ENTITY_DECLARATIONS_MESSAGE =
  "This XML declares entities in its DOCTYPE, which is not supported: remove the entity declarations and try again.";

// Where the platform's parsers put the element that reports a parse error.
const PARSER_ERROR_NAMESPACES = ["http://www.w3.org/1999/xhtml", "http://www.mozilla.org/newlayout/xml/parsererror.xml"];

function parserErrorText(document: Document): string | undefined {
  for (const namespace of PARSER_ERROR_NAMESPACES) {
    const report = document.getElementsByTagNameNS(namespace, "parsererror")[0];
    if (report === undefined) continue;
    // WebKit and Chromium put the message in a div between two headings of their own.
    const message = report.querySelector("div")?.textContent ?? report.textContent ?? "";
    return message.trim() || "Parse error";
  }
  return undefined;
}

/** An element as JSON: attributes as "@" members, text or grouped child elements; every value a string. */
export function elementToJson(element: Element): unknown {
  const result: Record<string, unknown> = {};
  for (const attribute of element.attributes) setMember(result, `@${attribute.name}`, attribute.value);
  const children = [...element.children];
  if (children.length === 0) {
    const text = (element.textContent ?? "").trim();
    if (element.attributes.length === 0) return text;
    if (text !== "") setMember(result, "#text", text);
    return result;
  }
  const groups = new Map<string, Element[]>();
  for (const child of children) {
    const group = groups.get(child.tagName);
    if (group === undefined) groups.set(child.tagName, [child]);
    else group.push(child);
  }
  for (const [name, group] of groups) {
    setMember(result, name, group.length === 1 ? elementToJson(group[0]!) : group.map(elementToJson));
  }
  return result;
}

export type XmlParse = (text: string) => Document;

const parseWithPlatform: XmlParse = (text) => new DOMParser().parseFromString(text, "application/xml");

/** XML read by the platform's parser and written as two-space JSON under the document element's name. */
export function xmlToJson(input: string, parse: XmlParse = parseWithPlatform): ConversionOutcome {
  if (input.trim() === "") return failed(BLANK_XML_MESSAGE);
  if (declaresEntities(input)) return failed(ENTITY_DECLARATIONS_MESSAGE);
  try {
    const document = parse(input);
    const parseError = parserErrorText(document);
    if (parseError !== undefined) return failed(`Invalid XML: ${parseError}`);
    const root = document.documentElement;
    const result: Record<string, unknown> = {};
    setMember(result, root.tagName, elementToJson(root));
    return converted(JSON.stringify(result, null, 2));
  } catch (error) {
    return failed(`Error parsing XML: ${messageOf(error)}`);
  }
}
