import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/regex-tester",
  title: "Regex Tester",
  description: "Test regular expressions in real-time with syntax highlighting and match extraction.",
  page: () => import("./RegexTester"),
};
