import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/gif-to-mp4",
  title: "GIF to MP4",
  description: "Convert animated GIF images to MP4 video. Smaller file size with better quality. All processing happens in your browser.",
  page: () => import("./GifToMp4"),
};
