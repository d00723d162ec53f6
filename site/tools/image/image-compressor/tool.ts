import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/image-compressor",
  title: "Image Compressor",
  description: "Reduce image file size instantly in your browser without losing quality.",
  page: () => import("./ImageCompressor"),
};
