import { indentBraceLines, replaceWithWhiteSpace, runRewriteSteps, trimText } from "../rewriting/rewriteSteps";

/**
 * JavaScript laid out one statement a line, each block indented by `unit`. A plain text rewrite:
 * braces and semicolons inside strings, comments and regular expressions count like any other.
 */
export function beautifyJavascript(code: string, unit: string): string {
  return runRewriteSteps(code, [
    trimText,
    (text) => text.replaceAll("{", " {\n").replaceAll("}", "\n}\n"),
    // A semicolon gets a line feed after it unless the white space that follows already holds one.
    (text) => text.replace(/;(\s*)/g, (_match, space: string) => (space.includes("\n") ? `;${space}` : `;\n${space}`)),
    (text) => replaceWithWhiteSpace(text, ",", ", ", { before: false, after: true }),
    (text) => indentBraceLines(text, { unit, closesBlock: (line) => line.startsWith("}") }),
  ]);
}
