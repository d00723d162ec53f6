import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-effects/pixelate-effect-image",
  title: "Pixelate Effect",
  description: "Apply a pixelation effect by reducing and scaling the image resolution.",
  page: () => import("./PixelateEffect"),
};
