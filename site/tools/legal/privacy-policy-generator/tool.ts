import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/page-generators/privacy-policy-generator",
  title: "Privacy Policy Generator",
  description: "Generate a comprehensive privacy policy for your website or app in seconds.",
  page: () => import("./PrivacyPolicyGenerator"),
};
