import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/mp4-to-mp3",
  title: "MP4 to MP3",
  description: "Extract audio from MP4 videos and save as MP3. Choose quality level. All processing happens in your browser.",
  page: () => import("./Mp4ToMp3"),
};
