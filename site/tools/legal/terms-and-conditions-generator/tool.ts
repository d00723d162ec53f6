import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/page-generators/terms-and-conditions-generator",
  title: "Terms and Conditions Generator",
  description: "Generate professional terms and conditions for your website or app.",
  page: () => import("./TermsAndConditionsGenerator"),
};
