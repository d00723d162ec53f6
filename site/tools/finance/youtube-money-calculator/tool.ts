import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/youtube-money-calculator",
  title: "YouTube Money Calculator",
  description: "Estimate your YouTube channel earnings based on daily views and estimated CPM.",
  page: () => import("./YoutubeMoneyCalculator"),
};
