import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/dev-utilities/meta-tag-generator",
  title: "Meta Tag Generator",
  description: "Generate HTML meta tags for SEO, Open Graph (Facebook), and Twitter Cards.",
  page: () => import("./MetaTagGenerator"),
};
