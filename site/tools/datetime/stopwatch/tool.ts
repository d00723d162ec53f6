import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/date-and-time/stopwatch",
  title: "Stopwatch",
  description: "Precision chronometer with lap timing support.",
  page: () => import("./Stopwatch"),
};
