// Writes simple CSS rules into the style attributes of the HTML's elements: a rule for a tag name
// styles every opening tag of that name, a rule for one class every element whose double-quoted class
// attribute names it. Other selectors are left out.

export interface CssRule {
  readonly selector: string;
  readonly declarations: string;
}

/**
 * The rules of a style sheet, left to right: a selector (no "{"), "{", declarations (no "}") and "}".
 * A block nested in another, as in a media query, is not a rule of its own.
 */
export function findCssRules(css: string): CssRule[] {
  const rules: CssRule[] = [];
  let position = 0;
  for (;;) {
    const open = css.indexOf("{", position);
    if (open === -1) break;
    const close = css.indexOf("}", open + 1);
    if (close === -1) break;
    // An empty selector or empty declarations make no rule; the search goes on after the "{".
    if (open === position || close === open + 1) {
      position = open + 1;
      continue;
    }
    rules.push({ selector: css.slice(position, open).trim(), declarations: tidyDeclarations(css.slice(open + 1, close)) });
    position = close + 1;
  }
  return rules;
}

function tidyDeclarations(declarations: string): string {
  return declarations.trim().replaceAll("\n", "").replace(/\s+/g, " ");
}

const TAG_SELECTOR = /^\w+$/;
const CLASS_SELECTOR = /^\.([\w-]+)$/;

function escapeForPattern(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\-]/g, "\\$&");
}

/** Declarations made safe inside a double-quoted attribute: a double quote (as in a font name) becomes "&quot;". */
function styleValue(declarations: string): string {
  return declarations.replaceAll('"', "&quot;");
}

function applyTagRule(html: string, tagName: string, declarations: string): string {
  const openingTag = new RegExp(`<${tagName}(?=[\\s/>])([^>]*)>`, "gi");
  return html.replace(openingTag, (tag: string, attributes: string) => {
    const existingStyle = /(\s)style="/i.exec(attributes);
    if (existingStyle === null) return `<${tagName} style="${declarations}"${attributes}>`;
    const insertAt = tag.length - attributes.length - 1 + existingStyle.index + existingStyle[0].length;
    return `${tag.slice(0, insertAt)}${declarations} ${tag.slice(insertAt)}`;
  });
}

function applyClassRule(html: string, className: string, declarations: string): string {
  const namesClass = new RegExp(`\\b${escapeForPattern(className)}\\b`);
  return html.replace(/(\s)(class="([^"]*)")/gi, (attribute: string, _space: string, _whole: string, value: string) =>
    namesClass.test(value) ? `${attribute} style="${declarations}"` : attribute,
  );
}

/** The HTML with each recognised rule of the CSS written into its elements, in the order of the rules. */
export function inlineCss(html: string, css: string): string {
  let result = html;
  for (const { selector, declarations } of findCssRules(css)) {
    const style = styleValue(declarations);
    if (TAG_SELECTOR.test(selector)) result = applyTagRule(result, selector, style);
    else {
      const className = CLASS_SELECTOR.exec(selector)?.[1];
      if (className !== undefined) result = applyClassRule(result, className, style);
    }
  }
  return result;
}
