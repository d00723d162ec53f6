import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/browser-info",
  title: "Browser Info",
  description: "Detect your browser name, version, operating system, language, screen info, and more.",
  page: () => import("./BrowserInfo"),
};
