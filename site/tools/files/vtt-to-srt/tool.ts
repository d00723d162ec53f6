import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/files/vtt-to-srt",
  title: "VTT to SRT Converter",
  description: "Convert WebVTT subtitle files to SRT format. Handles timestamps, removes style blocks, and numbers cues sequentially.",
  page: () => import("./VttToSrt"),
};
