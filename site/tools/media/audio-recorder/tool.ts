import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/audio-recorder",
  title: "Audio Recorder",
  description: "Record audio from your microphone directly in the browser. Includes a live frequency visualizer.",
  page: () => import("./AudioRecorder"),
};
