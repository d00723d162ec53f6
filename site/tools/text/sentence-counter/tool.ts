import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-analysis/sentence-counter",
  title: "Sentence Counter",
  description:
    "Count the number of sentences in your text. Also shows average words per sentence, longest and shortest sentence.",
  page: () => import("./SentenceCounter"),
};
