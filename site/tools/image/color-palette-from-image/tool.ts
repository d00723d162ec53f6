import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-utilities/color-palette-from-image",
  title: "Color Palette from Image",
  description:
    "Extract the dominant color palette from any image. Get hex codes, RGB values, and color percentages. All processing in your browser.",
  page: () => import("./ColorPalette"),
};
