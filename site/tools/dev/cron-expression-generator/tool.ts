import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/cron-expression-generator",
  title: "Cron Expression Generator",
  description: "Decode and understand cron schedule expressions instantly in plain English.",
  page: () => import("./CronExpressionGenerator"),
};
