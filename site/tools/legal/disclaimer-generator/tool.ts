import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/page-generators/disclaimer-generator",
  title: "Disclaimer Generator",
  description: "Generate a professional disclaimer for your website — general, affiliate, professional advice, or views expressed.",
  page: () => import("./DisclaimerGenerator"),
};
