import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/crypto-profit-calculator",
  title: "Crypto Profit Calculator",
  description: "Calculate your cryptocurrency profit, loss, and ROI including exchange fees.",
  page: () => import("./CryptoProfitCalculator"),
};
