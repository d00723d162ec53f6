import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/backwards-text-generator",
  title: "Backwards Text Generator",
  description: "Reverse your text by letters, words, or lines instantly.",
  page: () => import("./BackwardsTextGenerator"),
};
