import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/files/credit-card-generator",
  title: "Credit Card Generator",
  description: "Generate valid test credit card numbers for development and testing. All numbers pass Luhn validation.",
  page: () => import("./CreditCardGenerator"),
};
