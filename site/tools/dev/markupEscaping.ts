// Escaping for text written into generated HTML or SVG. One pass over the text, the fastest way found
// for megabytes full of characters to escape.

const ENTITIES: Readonly<Record<string, string>> = { "&": "&amp;", '"': "&quot;", "<": "&lt;", ">": "&gt;" };
const entityOf = (character: string) => ENTITIES[character]!;

/** A value made safe to stand between the double quotes of an attribute: & " < > become entities. */
export function escapeAttributeValue(value: string): string {
  return value.replace(/[&"<>]/g, entityOf);
}

/** Text made safe to stand as element content: & < > become entities. */
export function escapeCharacterData(text: string): string {
  return text.replace(/[&<>]/g, entityOf);
}
