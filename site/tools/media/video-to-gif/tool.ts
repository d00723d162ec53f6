import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/video-to-gif",
  title: "Video to GIF",
  description: "Convert short video clips to animated GIFs. Adjust FPS, width, start time, and duration. All processing in your browser.",
  page: () => import("./VideoToGif"),
};
