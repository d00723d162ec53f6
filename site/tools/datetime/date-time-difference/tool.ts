import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/date-time-difference",
  title: "Date/Time Difference",
  description: "Calculate the exact difference between two dates and times.",
  page: () => import("./DateTimeDifference"),
};
