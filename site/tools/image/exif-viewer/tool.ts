import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-utilities/exif-viewer",
  title: "EXIF Viewer & Remover",
  description: "Read hidden EXIF metadata from your photos and strip it to protect your privacy.",
  page: () => import("./ExifViewer"),
};
