// A highlighter that claims stretches of text rule by rule: each rule only sees the stretches no earlier
// rule has claimed, so a later rule never matches inside an earlier piece, and the result is a list of
// tokens rather than markup. Markup is made from the tokens at the end, with every text escaped.

export interface HighlightStyle {
  readonly color: string;
  readonly italic?: boolean;
  /** A CSS font weight such as 600. */
  readonly weight?: number;
}

export interface HighlightRule {
  /** Matched against each unclaimed stretch on its own, so its ends count as the text's ends. */
  readonly pattern: RegExp;
  readonly style: HighlightStyle;
}

export interface Token {
  readonly text: string;
  /** Unset for text no rule claimed. */
  readonly style?: HighlightStyle;
}

/** The text cut into tokens by the rules, in order; the tokens' texts joined give the text back. */
export function tokenize(text: string, rules: readonly HighlightRule[]): Token[] {
  let tokens: Token[] = text === "" ? [] : [{ text }];
  for (const rule of rules) {
    const pattern = new RegExp(rule.pattern.source, rule.pattern.flags.includes("g") ? rule.pattern.flags : `${rule.pattern.flags}g`);
    const next: Token[] = [];
    for (const token of tokens) {
      if (token.style === undefined) claimMatches(token.text, pattern, rule.style, next);
      else next.push(token);
    }
    tokens = next;
  }
  return tokens;
}

function claimMatches(stretch: string, pattern: RegExp, style: HighlightStyle, into: Token[]): void {
  let unclaimedFrom = 0;
  for (const match of stretch.matchAll(pattern)) {
    if (match[0] === "") continue;
    if (match.index > unclaimedFrom) into.push({ text: stretch.slice(unclaimedFrom, match.index) });
    into.push({ text: match[0], style });
    unclaimedFrom = match.index + match[0].length;
  }
  if (unclaimedFrom < stretch.length) into.push({ text: stretch.slice(unclaimedFrom) });
}

const CHARACTER_REFERENCES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;" };

/** Text made safe to stand between tags: "&", "<" and ">" as character references. */
export function escapeHtmlText(text: string): string {
  return text.replace(/[&<>]/g, (character) => CHARACTER_REFERENCES[character]!);
}

/** The inline style declarations of a highlighted piece, as written in the HTML source. */
export function styleDeclarations(style: HighlightStyle): string {
  const declarations = [`color: ${style.color}`];
  if (style.italic) declarations.push("font-style: italic");
  if (style.weight !== undefined) declarations.push(`font-weight: ${style.weight}`);
  return declarations.join("; ");
}

/** The tokens as HTML: claimed pieces in spans with inline styles, every text escaped. */
export function tokensToHtml(tokens: readonly Token[]): string {
  return tokens
    .map((token) =>
      token.style === undefined
        ? escapeHtmlText(token.text)
        : `<span style="${styleDeclarations(token.style)}">${escapeHtmlText(token.text)}</span>`,
    )
    .join("");
}
