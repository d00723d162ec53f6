import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/meme-generator",
  title: "Meme Generator",
  description:
    "Add top and bottom text to images to create memes. Customize font size, color, and stroke. All processing in your browser.",
  page: () => import("./MemeGenerator"),
};
