import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/screen-resolution-checker",
  title: "Screen Resolution Checker",
  description: "Instantly detect your screen resolution, viewport size, device pixel ratio, and more. Updates live on resize.",
  page: () => import("./ScreenResolutionChecker"),
};
