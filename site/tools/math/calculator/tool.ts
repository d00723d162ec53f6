import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/calculator",
  title: "Calculator",
  description:
    "Basic arithmetic calculator — add, subtract, multiply, or divide two numbers with adjustable decimal precision.",
  page: () => import("./Calculator"),
};
