import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-editors/flip-image",
  title: "Flip Image",
  description: "Flip an image horizontally, vertically, or both.",
  page: () => import("./FlipImage"),
};
