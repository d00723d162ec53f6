import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/trim-video",
  title: "Trim Video",
  description: "Trim video clips to a specific time range. Cut the beginning and end of your video.",
  page: () => import("./TrimVideo"),
};
