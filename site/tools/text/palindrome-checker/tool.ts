import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/text-tools/palindrome-checker",
  title: "Palindrome Checker",
  description:
    "Check if a word, phrase, or entire text is a palindrome. Also finds palindromic words within text.",
  page: () => import("./PalindromeChecker"),
};
