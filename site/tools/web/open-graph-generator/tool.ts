import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/open-graph-generator",
  title: "Open Graph Meta Tag Generator",
  description: "Generate Open Graph meta tags so your pages look great when shared on Facebook, LinkedIn, and other platforms.",
  page: () => import("./OpenGraphGenerator"),
};
