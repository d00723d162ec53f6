import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-analysis/word-frequency-counter",
  title: "Word Frequency Counter",
  description: "Analyze word frequencies in your text with sorting and filtering options.",
  page: () => import("./WordFrequencyCounter"),
};
