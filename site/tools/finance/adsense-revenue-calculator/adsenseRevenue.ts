import { dollarAmountText, finiteFigure } from "../moneyTexts";

export interface AdsenseInputs {
  readonly dailyPageViews: number;
  readonly clickThroughPercent: number;
  readonly costPerClick: number;
}

export interface AdsenseRevenue {
  readonly monthly: string;
  readonly daily: string;
  readonly yearly: string;
}

/** Earnings from the clicks on a site's ads: a month is 30 days, a year 365. */
export function estimateAdsenseRevenue({
  dailyPageViews,
  clickThroughPercent,
  costPerClick,
}: AdsenseInputs): AdsenseRevenue {
  const daily = (clickThroughPercent / 100) * dailyPageViews * costPerClick;
  const dollars = (value: number) => finiteFigure(value, (finite) => dollarAmountText(finite));
  return { monthly: dollars(30 * daily), daily: dollars(daily), yearly: dollars(365 * daily) };
}
