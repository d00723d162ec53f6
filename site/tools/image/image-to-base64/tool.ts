import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/image-to-base64",
  title: "Image to Base64",
  description: "Convert any image file into a Base64 encoded string for CSS or HTML embedding.",
  page: () => import("./ImageToBase64"),
};
