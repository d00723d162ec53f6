import { FinancePanels, HighlightBox, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { estimateAdsenseRevenue } from "./adsenseRevenue";

export default function AdsenseRevenueCalculator() {
  const dailyPageViews = useHeldNumber(5000);
  const clickThroughPercent = useHeldNumber(1.5);
  const costPerClick = useHeldNumber(0.4);
  const revenue = estimateAdsenseRevenue({
    dailyPageViews: dailyPageViews.value,
    clickThroughPercent: clickThroughPercent.value,
    costPerClick: costPerClick.value,
  });

  return (
    <FinancePanels
      inputsLabel="Website Traffic & Metrics"
      inputs={
        <>
          <HeldNumberField label="Daily Page Views" number={dailyPageViews} />
          <HeldNumberField label="Click-Through Rate (CTR %)" number={clickThroughPercent} step={0.1} />
          <HeldNumberField label="Cost Per Click (CPC $)" number={costPerClick} step={0.01} />
        </>
      }
      resultsLabel="Estimated AdSense Revenue"
      results={
        <>
          <HighlightBox caption="Estimated Monthly Revenue" figure={revenue.monthly} />
          <ValueLines>
            <ValueLine label="Daily Earnings">{revenue.daily}</ValueLine>
            <ValueLine label="Yearly Projected Earnings" tone="success">
              {revenue.yearly}
            </ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
