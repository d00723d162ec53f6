import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/paypal-fee-calculator",
  title: "PayPal Fee Calculator",
  description: "Calculate PayPal transaction fees. Find out what recipients get or what to charge to receive a specific amount.",
  page: () => import("./PaypalFeeCalculator"),
};
