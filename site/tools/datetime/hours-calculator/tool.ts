import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/hours-calculator",
  title: "Hours Calculator",
  description: "Add or subtract hours from a time, or calculate the hours between two times.",
  page: () => import("./HoursCalculator"),
};
