import { expect, it } from "vitest";
import { estimateAdsenseRevenue, type AdsenseInputs } from "./adsenseRevenue";

it.each<[string, AdsenseInputs, string, string, string]>([
  ["the defaults", { dailyPageViews: 5000, clickThroughPercent: 1.5, costPerClick: 0.4 }, "$900", "$30", "$10,950"],
  ["cents", { dailyPageViews: 1234, clickThroughPercent: 2.3, costPerClick: 0.37 }, "$315.04", "$10.5", "$3,832.99"],
  ["no views", { dailyPageViews: 0, clickThroughPercent: 1.5, costPerClick: 0.4 }, "$0", "$0", "$0"],
  [
    "a negative click price",
    { dailyPageViews: 5000, clickThroughPercent: 1.5, costPerClick: -0.4 },
    "$-900",
    "$-30",
    "$-10,950",
  ],
  ["an overflowing month", { dailyPageViews: 1e308, clickThroughPercent: 100, costPerClick: 10 }, "—", "—", "—"],
])("%s", (_, inputs, monthly, daily, yearly) => {
  expect(estimateAdsenseRevenue(inputs)).toEqual({ monthly, daily, yearly });
});
