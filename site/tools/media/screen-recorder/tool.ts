import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/screen-recorder",
  title: "Screen Recorder",
  description: "Record your screen directly in the browser using the MediaDevices API. Download as WebM.",
  page: () => import("./ScreenRecorder"),
};
