import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/files/credit-card-validator",
  title: "Credit Card Validator",
  description: "Validate credit card numbers using the Luhn algorithm. Auto-detects card type including Visa, Mastercard, Amex, and Discover.",
  page: () => import("./CreditCardValidator"),
};
