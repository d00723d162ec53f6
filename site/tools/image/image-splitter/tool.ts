import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/image-splitter",
  title: "Image Splitter",
  description: "Split an image into a grid of equal pieces. Download individual pieces or all at once as a ZIP file.",
  page: () => import("./ImageSplitter"),
};
