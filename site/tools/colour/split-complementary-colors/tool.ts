import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/color-schemes/split-complementary-colors",
  title: "Split Complementary Colors",
  description: "Generate two colors adjacent to the complement (±150° from the original).",
  page: () => import("./SplitComplementaryColors"),
};
