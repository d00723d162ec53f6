import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/gif-maker",
  title: "GIF Maker",
  description: "Turn a sequence of images into an animated GIF.",
  page: () => import("./GifMaker"),
};
