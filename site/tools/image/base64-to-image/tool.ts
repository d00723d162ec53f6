import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/base64-to-image",
  title: "Base64 to Image",
  description: "Decode Base64 strings back into viewable and downloadable image files.",
  page: () => import("./Base64ToImage"),
};
