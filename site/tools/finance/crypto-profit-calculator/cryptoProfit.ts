import { formatFixed } from "../../kits/numbers";
import type { FigureTone } from "../FinancePanels";
import { amountText, dollarAmountText, finiteFigure } from "../moneyTexts";

/** The smallest buy price divided by, so that a price of 0 or below buys a finite number of coins. */
const LOWEST_BUY_PRICE = 1e-8;

export interface CryptoTrade {
  readonly investment: number;
  readonly buyPrice: number;
  readonly sellPrice: number;
  readonly buyFeePercent: number;
  readonly sellFeePercent: number;
}

export interface CryptoProfit {
  readonly caption: "Total Profit" | "Total Loss";
  /** "$" and the size of the profit or loss. */
  readonly figure: string;
  readonly tone: FigureTone;
  readonly returnOnInvestment: string;
  readonly returnTone: FigureTone;
  readonly coinsAcquired: string;
  readonly netSellValue: string;
  readonly totalFees: string;
}

/** A trade bought and sold at the given prices, each side paying its fee. */
export function computeCryptoProfit(trade: CryptoTrade): CryptoProfit {
  const investment = Math.max(0, trade.investment);
  const buyFee = (trade.buyFeePercent / 100) * investment;
  const coins = (investment - buyFee) / Math.max(LOWEST_BUY_PRICE, trade.buyPrice);
  const gross = coins * trade.sellPrice;
  const sellFee = (trade.sellFeePercent / 100) * gross;
  const netSellValue = gross - sellFee;
  const profit = netSellValue - investment;
  // Nothing invested is neither a gain nor a loss (every other figure is 0 then).
  const returnPercent = investment === 0 ? 0 : (profit / investment) * 100;

  const loss = profit < 0;
  return {
    caption: loss ? "Total Loss" : "Total Profit",
    figure: finiteFigure(Math.abs(profit), (value) => dollarAmountText(value)),
    tone: loss ? "error" : "success",
    returnOnInvestment: `ROI: ${finiteFigure(returnPercent, (value) => `${value > 0 ? "+" : ""}${formatFixed(value, 2)}%`)}`,
    returnTone: returnPercent < 0 ? "error" : "success",
    coinsAcquired: finiteFigure(coins, (value) => amountText(value, 6)),
    netSellValue: finiteFigure(netSellValue, (value) => dollarAmountText(value)),
    totalFees: finiteFigure(buyFee + sellFee, (value) => dollarAmountText(value)),
  };
}
