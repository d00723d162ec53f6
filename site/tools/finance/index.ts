import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Loans and interest
import { tool as mortgageCalculator } from "./mortgage-calculator/tool";
import { tool as loanRepaymentCalculator } from "./loan-repayment-calculator/tool";
import { tool as compoundInterestCalculator } from "./compound-interest-calculator/tool";

// Fees, revenue and tax estimators
import { tool as paypalFeeCalculator } from "./paypal-fee-calculator/tool";
import { tool as stripeFeeCalculator } from "./stripe-fee-calculator/tool";
import { tool as cpmCalculator } from "./cpm-calculator/tool";
import { tool as adsenseRevenueCalculator } from "./adsense-revenue-calculator/tool";
import { tool as youtubeMoneyCalculator } from "./youtube-money-calculator/tool";
import { tool as cryptoProfitCalculator } from "./crypto-profit-calculator/tool";
import { tool as salaryTaxCalculator } from "./salary-tax-calculator/tool";

export const financeTools: readonly ToolDeclaration[] = [
  // Loans and interest
  mortgageCalculator,
  loanRepaymentCalculator,
  compoundInterestCalculator,
  // Fees, revenue and tax estimators
  paypalFeeCalculator,
  stripeFeeCalculator,
  cpmCalculator,
  adsenseRevenueCalculator,
  youtubeMoneyCalculator,
  cryptoProfitCalculator,
  salaryTaxCalculator,
];
