import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/mov-to-mp4",
  title: "MOV to MP4",
  description: "Convert MOV videos to MP4 format with H.264 encoding. Fast, browser-based conversion with no uploads required.",
  page: () => import("./MovToMp4"),
};
