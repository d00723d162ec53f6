import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/faq-schema-generator",
  title: "FAQ Schema Generator",
  description: "Generate JSON-LD FAQ structured data (schema.org) to help your FAQs appear as rich results in Google.",
  page: () => import("./FaqSchemaGenerator"),
};
