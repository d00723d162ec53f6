import {
  collapseWhiteSpace,
  deleteDelimited,
  indentBraceLines,
  replaceWithWhiteSpace,
  runRewriteSteps,
  trimText,
} from "../rewriting/rewriteSteps";

/** CSS laid out one declaration a line, each block indented by `unit`. */
export function beautifyCss(css: string, unit: string): string {
  return runRewriteSteps(css, [
    trimText,
    (text) => replaceWithWhiteSpace(text, "{", " {\n", { before: true, after: true }),
    (text) => replaceWithWhiteSpace(text, "}", "\n}\n\n", { before: true, after: true }),
    (text) => replaceWithWhiteSpace(text, ";", ";\n", { before: false, after: true }),
    (text) => replaceWithWhiteSpace(text, ",", ", ", { before: false, after: true }),
    (text) => indentBraceLines(text, { unit, closesBlock: (line) => line === "}" }),
  ]);
}

/** CSS without comments or the white space it can do without; nothing else is shortened. */
export function minifyCss(css: string): string {
  return runRewriteSteps(css, [
    (text) => deleteDelimited(text, "/*", "*/"),
    collapseWhiteSpace,
    // Runs of white space are single spaces by now, so this never rescans a long run.
    (text) => text.replace(/\s?([{}:;,])\s?/g, "$1"),
    trimText,
  ]);
}
