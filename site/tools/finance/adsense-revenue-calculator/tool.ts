import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/adsense-revenue-calculator",
  title: "AdSense Revenue Calculator",
  description: "Estimate your Google AdSense earnings from page views, CTR, and CPC.",
  page: () => import("./AdsenseRevenueCalculator"),
};
