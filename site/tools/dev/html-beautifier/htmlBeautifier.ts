import { runRewriteSteps, trimText } from "../rewriting/rewriteSteps";

const VOID_ELEMENT = /^<(?:area|base|br|col|embed|hr|img|input|link|meta|param|source|track|wbr)\b/i;
const OPENING_TAG_NAME = /^<([a-z][^\s/>]*)/i;

/** Whether a line opens an element that stays open after it, so that the lines after it sit one level in. */
function opensElement(line: string): boolean {
  const name = OPENING_TAG_NAME.exec(line)?.[1];
  if (name === undefined || line.endsWith("/>") || VOID_ELEMENT.test(line)) return false;
  // A line such as "<p>Hello</p>" closes what it opens.
  return !line.toLowerCase().endsWith(`</${name.toLowerCase()}>`);
}

function indentTagLines(text: string, unit: string): string {
  let depth = 0;
  return text
    .split("\n")
    .map((rawLine) => {
      const line = rawLine.trim();
      if (line === "") return "";
      if (line.startsWith("</")) depth = Math.max(0, depth - 1);
      const written = unit.repeat(depth) + line;
      if (opensElement(line)) depth += 1;
      return written;
    })
    .join("\n");
}

/** HTML laid out one tag a line (where tags touch or only white space parts them), nested by `unit`. */
export function beautifyHtml(html: string, unit: string): string {
  return runRewriteSteps(html, [
    trimText,
    // Anchored at ">", so a long run of white space is read once.
    (text) => text.replace(/>\s*</g, ">\n<"),
    (text) => indentTagLines(text, unit),
  ]);
}
