import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-colors/get-colors-image",
  title: "Get Colors from Image",
  description: "Extract the dominant color palette from an uploaded image using pixel sampling.",
  page: () => import("./GetColors"),
};
