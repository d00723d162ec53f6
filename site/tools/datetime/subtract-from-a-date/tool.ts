import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/subtract-from-a-date",
  title: "Subtract from a Date",
  description: "Subtract a specified number of days, weeks, months, or years from a date.",
  page: () => import("./SubtractFromADate"),
};
