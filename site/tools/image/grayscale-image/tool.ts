import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-effects/grayscale-image",
  title: "Grayscale Image",
  description: "Convert an image to grayscale using luminosity-weighted averaging.",
  page: () => import("./GrayscaleImage"),
};
