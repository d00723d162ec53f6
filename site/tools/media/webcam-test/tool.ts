import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/webcam-test",
  title: "Webcam Test",
  description: "Test your webcam directly in the browser. Check resolution, switch cameras, take snapshots, and mirror the feed.",
  page: () => import("./WebcamTest"),
};
