import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/image-to-text-ocr",
  title: "Image to Text (OCR)",
  description:
    "Extract text from images using Tesseract OCR. Supports multiple languages. All processing happens in your browser.",
  page: () => import("./ImageToTextOcr"),
};
