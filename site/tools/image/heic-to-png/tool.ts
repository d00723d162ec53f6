import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/heic-to-png",
  title: "HEIC to PNG Converter",
  description:
    "Convert Apple HEIC/HEIF images to lossless PNG format. All processing happens in your browser — no uploads required.",
  page: () => import("./HeicToPng"),
};
