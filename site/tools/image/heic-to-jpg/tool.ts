import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/heic-to-jpg",
  title: "HEIC to JPG Converter",
  description:
    "Convert Apple HEIC/HEIF images to JPG format. All processing happens in your browser — no uploads required.",
  page: () => import("./HeicToJpg"),
};
