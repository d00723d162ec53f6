import { collapseWhiteSpace, deleteDelimited, runRewriteSteps, trimText } from "../rewriting/rewriteSteps";

/** HTML without comments, with every run of white space one space and none between tags. */
export function minifyHtml(html: string): string {
  return runRewriteSteps(html, [
    (text) => deleteDelimited(text, "<!--", "-->"),
    collapseWhiteSpace,
    (text) => text.replaceAll("> <", "><"),
    trimText,
  ]);
}
