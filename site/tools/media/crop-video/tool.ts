import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/crop-video",
  title: "Crop Video",
  description: "Crop video frame dimensions to remove unwanted areas from your video.",
  page: () => import("./CropVideo"),
};
