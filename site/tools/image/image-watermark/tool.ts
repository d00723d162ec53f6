import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-utilities/image-watermark",
  title: "Image Watermark",
  description: "Protect your photos by adding a custom text watermark directly in your browser.",
  page: () => import("./ImageWatermark"),
};
