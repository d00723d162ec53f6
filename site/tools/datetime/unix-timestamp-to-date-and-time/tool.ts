import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/unix-timestamp-to-date-and-time",
  title: "Unix Timestamp to Date",
  description: "Convert a Unix timestamp to a human-readable date and time in multiple formats.",
  page: () => import("./UnixTimestampToDate"),
};
