import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/add-to-a-date",
  title: "Add to a Date",
  description: "Add a specified number of days, weeks, months, or years to a date.",
  page: () => import("./AddToADate"),
};
