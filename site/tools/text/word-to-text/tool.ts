import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/word-to-text",
  title: "Word to Text",
  description: "Extract plain text from Word documents.",
  page: () => import("./WordToText"),
};
