import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/days-calculator",
  title: "Days Calculator",
  description: "Calculate the number of days between two dates or days from today.",
  page: () => import("./DaysCalculator"),
};
