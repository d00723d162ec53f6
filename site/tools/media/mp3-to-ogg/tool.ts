import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/mp3-to-ogg",
  title: "MP3 to OGG",
  description: "Convert MP3 audio files to OGG Vorbis format. Adjust quality level from 0 to 10. All processing happens in your browser.",
  page: () => import("./Mp3ToOgg"),
};
