import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-analysis/count-letters",
  title: "Count Letters",
  description: "Analyze the frequency of each character (letter/digit) in your text.",
  page: () => import("./CountLetters"),
};
