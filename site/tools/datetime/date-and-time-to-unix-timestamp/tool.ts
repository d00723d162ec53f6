import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/date-and-time-to-unix-timestamp",
  title: "Date/Time to Unix Timestamp",
  description: "Convert a date and time to a Unix timestamp (seconds or milliseconds since epoch).",
  page: () => import("./DateTimeToUnixTimestamp"),
};
