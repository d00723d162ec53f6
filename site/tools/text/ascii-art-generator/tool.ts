import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-generators/ascii-art-generator",
  title: "ASCII Art Generator",
  description: "Convert text into large, eye-catching ASCII art using block letters.",
  page: () => import("./AsciiArtGenerator"),
};
