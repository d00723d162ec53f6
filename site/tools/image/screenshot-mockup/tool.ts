import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-generators/screenshot-mockup",
  title: "Screenshot Mockup",
  description:
    "Wrap your screenshots in a beautiful browser frame with backgrounds instantly.",
  page: () => import("./ScreenshotMockup"),
};
