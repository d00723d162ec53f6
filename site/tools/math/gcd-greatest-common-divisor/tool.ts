import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/math-tools/gcd-greatest-common-divisor",
  title: "GCD (Greatest Common Divisor)",
  description: "Find the greatest common divisor of two numbers using the Euclidean algorithm.",
  page: () => import("./GcdCalculator"),
};
