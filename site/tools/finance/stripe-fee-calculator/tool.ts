import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/finance/stripe-fee-calculator",
  title: "Stripe Fee Calculator",
  description: "Calculate Stripe processing fees. Know exactly what you'll receive or what to charge customers.",
  page: () => import("./StripeFeeCalculator"),
};
