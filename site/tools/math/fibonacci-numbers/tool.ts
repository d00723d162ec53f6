import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/fibonacci-numbers",
  title: "Fibonacci Numbers",
  description: "Generate a Fibonacci sequence of any length up to 500 terms.",
  page: () => import("./FibonacciNumbers"),
};
