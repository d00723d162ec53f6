import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/web-utilities/utm-builder",
  title: "UTM Builder",
  description: "Build UTM-tagged URLs for your marketing campaigns. Track traffic sources in Google Analytics.",
  page: () => import("./UtmBuilder"),
};
