import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/video-to-mp3",
  title: "Video to MP3",
  description: "Extract audio from any video file and save as MP3. Supports MP4, WebM, MOV, AVI, and more. Choose your preferred bitrate.",
  page: () => import("./VideoToMp3"),
};
