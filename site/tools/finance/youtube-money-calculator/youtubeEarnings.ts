import { amountText, finiteFigure } from "../moneyTexts";

/** The share of the ad revenue that reaches the creator. */
export const CREATOR_SHARE = 0.55;

/** The upper end of the monthly range, as a multiple of its lower end. */
const RANGE_TOP = 1.3;

export interface YoutubeEarnings {
  /** "$578 - $751" */
  readonly monthlyRange: string;
  readonly daily: string;
  readonly yearly: string;
}

/** A channel's earnings from its daily views at a CPM: a month is 30 days, a year 365. */
export function estimateYoutubeEarnings(dailyViews: number, cpm: number): YoutubeEarnings {
  const daily = (dailyViews / 1000) * cpm * CREATOR_SHARE;
  const monthly = 30 * daily;
  const wholeDollars = (value: number) => `$${amountText(value, 0)}`;
  return {
    monthlyRange: finiteFigure(
      monthly * RANGE_TOP,
      () => `${wholeDollars(monthly)} - ${wholeDollars(monthly * RANGE_TOP)}`,
    ),
    daily: finiteFigure(daily, (value) => `~$${amountText(value)}`),
    yearly: finiteFigure(365 * daily, (value) => `~${wholeDollars(value)}`),
  };
}
