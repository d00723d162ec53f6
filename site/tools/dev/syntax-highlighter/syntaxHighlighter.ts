import { tokenize, tokensToHtml } from "../highlighting/highlight";
import { codeRules, type CodeLanguage } from "../highlighting/rules";

/** The highlighted code as HTML source: the markup inside "<pre><code>", every text of the code escaped. */
export function highlightedHtmlSource(code: string, language: CodeLanguage): string {
  return `<pre><code>${tokensToHtml(tokenize(code, codeRules(language)))}</code></pre>`;
}
