import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/prime-number-checker",
  title: "Prime Number Checker",
  description: "Check if a number is prime and find its factors if it is not.",
  page: () => import("./PrimeNumberChecker"),
};
