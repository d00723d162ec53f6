import { FieldGroup, ResultLine, TextInput } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { estimateYoutubeEarnings } from "./youtubeEarnings";

export default function YoutubeMoneyCalculator() {
  const dailyViews = useHeldNumber(10000);
  const cpm = useHeldNumber(3.5);
  const earnings = estimateYoutubeEarnings(dailyViews.value, cpm.value);

  return (
    <FinancePanels
      inputsLabel="Channel Stats"
      inputs={
        <>
          <HeldNumberField label="Daily Views" number={dailyViews} />
          <FieldGroup label="Estimated CPM ($)">
            <TextInput type="number" value={cpm.text} onChange={cpm.onChange} step={0.1} />
            <p className="fees-field-hint">
              Cost Per Mille (1,000 views). Averages range from $1.50 to $8.00 depending on your niche.
            </p>
          </FieldGroup>
          <ResultLine>
            Note: This calculator assumes YouTube's standard 55% creator revenue share. Actual earnings vary based on ad
            block usage, viewer location, and video length.
          </ResultLine>
        </>
      }
      resultsLabel="Estimated Earnings"
      results={
        <>
          <HighlightBox caption="Estimated Monthly Earnings" figure={earnings.monthlyRange} />
          <ValueLines>
            <ValueLine label="Daily Earnings">{earnings.daily}</ValueLine>
            <ValueLine label="Yearly Projected Earnings" tone="success">
              {earnings.yearly}
            </ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
