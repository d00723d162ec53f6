import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-converters/svg-to-png",
  title: "SVG to PNG Converter",
  description: "Convert vector SVG files into high-resolution PNG images.",
  page: () => import("./SvgToPng"),
};
