import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/timer",
  title: "Timer",
  description: "Countdown timer with hours, minutes, and seconds.",
  page: () => import("./Timer"),
};
