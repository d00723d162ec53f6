import type { HighlightRule, HighlightStyle } from "./highlight";

const WHOLE_NUMBER = /\b\d+(?:\.\d+)?\b/g;

export const JSON_STYLES = {
  key: { color: "#c084fc" },
  string: { color: "#a5d6ff" },
  boolean: { color: "#f97316" },
  null: { color: "#6b7280" },
  number: { color: "#f9a8d4" },
} as const satisfies Record<string, HighlightStyle>;

/** The colouring of formatted JSON: keys, strings, booleans, null and numbers, in that order. */
export const JSON_RULES: readonly HighlightRule[] = [
  { pattern: /"[^"]+"(?=\s*:)/g, style: JSON_STYLES.key },
  { pattern: /"[^"]*"/g, style: JSON_STYLES.string },
  { pattern: /\b(?:true|false)\b/g, style: JSON_STYLES.boolean },
  { pattern: /\bnull\b/g, style: JSON_STYLES.null },
  { pattern: WHOLE_NUMBER, style: JSON_STYLES.number },
];

export type CodeLanguage = "javascript" | "python" | "html" | "css";

export const LANGUAGE_KEYWORDS: Readonly<Record<CodeLanguage, readonly string[]>> = {
  javascript: [
    "const", "let", "var", "function", "return", "if", "else", "for", "while", "class", "import", "export",
    "default", "from", "async", "await", "try", "catch", "throw", "new", "this", "typeof", "switch", "case",
    "break", "continue", "true", "false", "null", "undefined", "of", "in",
  ],
  python: [
    "def", "class", "if", "elif", "else", "for", "while", "return", "import", "from", "as", "try", "except",
    "finally", "raise", "with", "pass", "lambda", "yield", "True", "False", "None", "and", "or", "not", "in",
    "is", "global", "nonlocal", "async", "await",
  ],
  html: [
    "html", "head", "body", "div", "span", "p", "a", "img", "ul", "li", "h1", "h2", "h3", "h4", "h5", "h6",
    "table", "tr", "td", "th", "form", "input", "button", "script", "style", "link", "meta", "title",
    "section", "nav", "main", "footer", "header",
  ],
  css: [
    "color", "background", "margin", "padding", "border", "display", "flex", "grid", "position", "width",
    "height", "font", "text", "align", "justify", "transform", "transition", "animation", "opacity",
    "overflow", "z-index", "box-shadow",
  ],
};

export const CODE_STYLES = {
  string: { color: "#a5d6ff" },
  comment: { color: "#6b7280", italic: true },
  number: { color: "#f9a8d4" },
  keyword: { color: "#c084fc", weight: 600 },
} as const satisfies Record<string, HighlightStyle>;

const escapeForPattern = (word: string) => word.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * The rules of the syntax highlighter for a language. The keywords form one alternation in list order:
 * no keyword of the lists holds another as a whole word, so this claims what one rule per keyword would.
 */
export function codeRules(language: CodeLanguage): HighlightRule[] {
  const keywords = LANGUAGE_KEYWORDS[language].map(escapeForPattern).join("|");
  return [
    { pattern: /(["'`])(?:\\[^\r\n]|(?!\1)[^\\\r\n])*\1/g, style: CODE_STYLES.string },
    { pattern: /\/\/[^\r\n]*/g, style: CODE_STYLES.comment },
    { pattern: /\/\*[\s\S]*?\*\//g, style: CODE_STYLES.comment },
    ...(language === "css" ? [] : [{ pattern: /#[^\r\n]*/g, style: CODE_STYLES.comment }]),
    { pattern: WHOLE_NUMBER, style: CODE_STYLES.number },
    { pattern: new RegExp(`\\b(?:${keywords})\\b`, "g"), style: CODE_STYLES.keyword },
  ];
}
