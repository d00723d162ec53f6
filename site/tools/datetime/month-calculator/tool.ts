import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/month-calculator",
  title: "Month Calculator",
  description: "Calculate months between two dates or add/subtract months from a date.",
  page: () => import("./MonthCalculator"),
};
