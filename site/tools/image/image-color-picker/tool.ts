import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-colors/image-color-picker",
  title: "Image Color Picker",
  description: "Upload an image and click anywhere to pick a color with exact hex, RGB, and HSL values.",
  page: () => import("./ImageColorPicker"),
};
