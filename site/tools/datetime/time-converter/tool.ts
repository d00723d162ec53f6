import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/time-converter",
  title: "Time Converter",
  description: "Convert between time zones and time formats.",
  page: () => import("./TimeConverter"),
};
