import { describe, expect, it } from "vitest";
import { computeCryptoProfit, type CryptoTrade } from "./cryptoProfit";

const DEFAULTS: CryptoTrade = {
  investment: 1000,
  buyPrice: 45000,
  sellPrice: 60000,
  buyFeePercent: 0.5,
  sellFeePercent: 0.5,
};

describe("a trade's profit or loss", () => {
  it("gains at the defaults", () => {
    expect(computeCryptoProfit(DEFAULTS)).toEqual({
      caption: "Total Profit",
      figure: "$320.03",
      tone: "success",
      returnOnInvestment: "ROI: +32.00%",
      returnTone: "success",
      coinsAcquired: "0.022111",
      netSellValue: "$1,320.03",
      totalFees: "$11.63",
    });
  });

  it("shows a loss as a positive amount in the error colour, its ROI without a plus", () => {
    expect(computeCryptoProfit({ ...DEFAULTS, sellPrice: 30000 })).toEqual({
      caption: "Total Loss",
      figure: "$339.98",
      tone: "error",
      returnOnInvestment: "ROI: -34.00%",
      returnTone: "error",
      coinsAcquired: "0.022111",
      netSellValue: "$660.02",
      totalFees: "$8.32",
    });
  });

  it.each<[string, Partial<CryptoTrade>, string, string, string]>([
    [
      "no change without fees is a profit of 0 without a plus",
      { sellPrice: 45000, buyFeePercent: 0, sellFeePercent: 0 },
      "Total Profit",
      "$0",
      "ROI: 0.00%",
    ],
    ["fees alone make a loss", { sellPrice: 45000 }, "Total Loss", "$9.97", "ROI: -1.00%"],
    ["a negative investment counts as none", { investment: -500 }, "Total Profit", "$0", "ROI: 0.00%"],
  ])("%s", (_, change, caption, figure, returnOnInvestment) => {
    expect(computeCryptoProfit({ ...DEFAULTS, ...change })).toMatchObject({ caption, figure, returnOnInvestment });
  });
});

describe("corners of the formulas", () => {
  it("answers 0 ÷ 0 with an ROI of 0 when nothing is invested", () => {
    expect(computeCryptoProfit({ ...DEFAULTS, investment: 0 })).toEqual({
      caption: "Total Profit",
      figure: "$0",
      tone: "success",
      returnOnInvestment: "ROI: 0.00%",
      returnTone: "success",
      coinsAcquired: "0",
      netSellValue: "$0",
      totalFees: "$0",
    });
  });

  it.each([0, -45000])("buys at the floor price of 1e-8 for a buy price of %s", (buyPrice) => {
    expect(computeCryptoProfit({ ...DEFAULTS, buyPrice, sellPrice: 1e-8, sellFeePercent: 0 })).toMatchObject({
      coinsAcquired: "99,500,000,000",
      netSellValue: "$995",
    });
  });

  it("shows a dash for figures past the range of a double", () => {
    expect(computeCryptoProfit({ ...DEFAULTS, buyPrice: 0, sellPrice: 1e308 })).toMatchObject({
      caption: "Total Profit",
      figure: "—",
      returnOnInvestment: "ROI: —",
      coinsAcquired: "99,500,000,000",
      netSellValue: "—",
      totalFees: "—",
    });
  });
});
