import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/morse-code-converter",
  title: "Morse Code Converter",
  description:
    "Convert text to Morse code and Morse code back to text. Supports letters, numbers, and common punctuation.",
  page: () => import("./MorseCodeConverter"),
};
