/**
 * HTML to Markdown by an ordered chain of pattern replacements (no parser). A tag pattern matches
 * only the named tag (its name followed by white space, "/" or ">"), in any letter case; an
 * element's content may span lines and ends at the first closing tag of its kind.
 */

type ConversionStep = (html: string) => string;
type Replacer = (...groups: string[]) => string;

/** A pattern whose every match ends with a match of `ending`. */
interface EndingPattern {
  readonly pattern: RegExp;
  readonly ending: RegExp;
}

/** The opening tag of one of the `|`-separated names, with its attributes. */
const openingTag = (names: string) => `<(?:${names})(?=[\\s/>])[^>]*>`;
const closingTag = (names: string) => `<\\/(?:${names})\\s*>`;
/** An attribute value in double quotes, as a capturing group. */
const attribute = (name: string) => `\\s${name}\\s*=\\s*"([^"]*)"`;

function endingPattern(pattern: string, ending: string): EndingPattern {
  return { pattern: new RegExp(pattern, "gi"), ending: new RegExp(ending, "gi") };
}

/** Elements of the named tags, the content as group 1. */
function elementPattern(names: string): EndingPattern {
  return endingPattern(`${openingTag(names)}([\\s\\S]*?)${closingTag(names)}`, closingTag(names));
}

/** Single tags of a name, such as "<br>" or "<hr/>". */
function tagPattern(name: string): EndingPattern {
  return endingPattern(openingTag(name), ">");
}

function endOfLastMatch(text: string, pattern: RegExp): number {
  let end = 0;
  for (const match of text.matchAll(pattern)) end = match.index + match[0].length;
  return end;
}

/**
 * Replaces every match, with the groups passed to `replacer`. Only the text up to the last
 * ending is searched: no match ends later, and an opening tag without a closing tag after it
 * (valid for p and li) would otherwise be scanned to the end of the text once per opening.
 */
function replaceMatches(html: string, { pattern, ending }: EndingPattern, replacer: Replacer): string {
  const end = endOfLastMatch(html, ending);
  return html.slice(0, end).replace(pattern, (_match: string, ...groups: string[]) => replacer(...groups)) + html.slice(end);
}

function wrapElements(names: string, before: string, after: string): ConversionStep {
  const element = elementPattern(names);
  return (html) => replaceMatches(html, element, (content) => before + content + after);
}

function removeElements(name: string): ConversionStep {
  const element = elementPattern(name);
  return (html) => replaceMatches(html, element, () => "");
}

function replaceTags(name: string, replacement: string): ConversionStep {
  const tag = tagPattern(name);
  return (html) => replaceMatches(html, tag, () => replacement);
}

const listItem = elementPattern("li");
const bulletListElement = elementPattern("ul");
const numberedListElement = elementPattern("ol");
const quoteElement = elementPattern("blockquote");

function bulletList(content: string): string {
  return replaceMatches(content, listItem, (item) => `- ${item}\n`) + "\n";
}

function numberedList(content: string): string {
  let number = 0;
  return replaceMatches(content, listItem, (item) => `${++number}. ${item}\n`) + "\n";
}

function quote(content: string): string {
  return (
    content
      .split("\n")
      .map((line) => `> ${line.trim()}`)
      .join("\n") + "\n\n"
  );
}

const heading = endingPattern(`<h([1-6])(?=[\\s/>])[^>]*>([\\s\\S]*?)<\\/h\\1\\s*>`, closingTag("h[1-6]"));
const link = endingPattern(
  `<a(?=[\\s/>])[^>]*?${attribute("href")}[^>]*>([\\s\\S]*?)${closingTag("a")}`,
  closingTag("a"),
);
const imageWithSourceThenText = endingPattern(`<img(?=[\\s/>])[^>]*?${attribute("src")}[^>]*?${attribute("alt")}[^>]*>`, ">");
const imageWithTextThenSource = endingPattern(`<img(?=[\\s/>])[^>]*?${attribute("alt")}[^>]*?${attribute("src")}[^>]*>`, ">");
const imageWithSource = endingPattern(`<img(?=[\\s/>])[^>]*?${attribute("src")}[^>]*>`, ">");
const codeBlock = endingPattern(
  `${openingTag("pre")}\\s*${openingTag("code")}([\\s\\S]*?)${closingTag("code")}\\s*${closingTag("pre")}`,
  closingTag("pre"),
);
const anyTag = endingPattern("<[^>]*>", ">");

const entities: readonly (readonly [string, string])[] = [
  ["&amp;", "&"],
  ["&lt;", "<"],
  ["&gt;", ">"],
  ["&quot;", '"'],
  ["&#39;", "'"],
  ["&nbsp;", " "],
];

const conversionSteps: readonly ConversionStep[] = [
  removeElements("script"),
  removeElements("style"),
  (html) => replaceMatches(html, heading, (level, content) => `${"#".repeat(Number(level))} ${content}\n\n`),
  wrapElements("b|strong", "**", "**"),
  wrapElements("em|i", "*", "*"),
  wrapElements("del", "~~", "~~"),
  (html) => replaceMatches(html, link, (href, content) => `[${content}](${href})`),
  (html) => replaceMatches(html, imageWithSourceThenText, (source, text) => `![${text}](${source})`),
  (html) => replaceMatches(html, imageWithTextThenSource, (text, source) => `![${text}](${source})`),
  (html) => replaceMatches(html, imageWithSource, (source) => `![](${source})`),
  (html) => replaceMatches(html, codeBlock, (code) => "```\n" + code + "\n```\n\n"),
  wrapElements("code", "`", "`"),
  (html) => replaceMatches(html, bulletListElement, (content) => bulletList(content)),
  (html) => replaceMatches(html, numberedListElement, (content) => numberedList(content)),
  wrapElements("li", "- ", "\n"),
  (html) => replaceMatches(html, quoteElement, (content) => quote(content)),
  replaceTags("hr", "---\n\n"),
  wrapElements("p", "", "\n\n"),
  replaceTags("br", "\n"),
  (html) => replaceMatches(html, anyTag, () => ""),
  (html) => entities.reduce((text, [entity, character]) => text.replaceAll(entity, character), html),
  (html) => html.replace(/\n{3,}/g, "\n\n").trim(),
];

export function htmlToMarkdown(html: string): string {
  return conversionSteps.reduce((text, step) => step(text), html);
}

export const htmlToMarkdownTexts = {
  inputHeading: "HTML Input",
  inputRows: 10,
  placeholder:
    "<h1>Hello World</h1> <p>This is <strong>bold</strong> and <em>italic</em> text.</p> <ul> <li>Item 1</li> <li>Item 2</li> </ul>",
  convertLabel: "Convert to Markdown",
  resultHeading: "Markdown Output",
  resultRows: 10,
  copyLabel: "Copy Markdown",
} as const;
