import { useState } from "react";
import { FieldGroup, Select } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { COMPOUND_FREQUENCY_OPTIONS, computeSavingsGrowth, type CompoundFrequency } from "./compoundInterest";

export default function CompoundInterestCalculator() {
  const initialInvestment = useHeldNumber(10000);
  const monthlyContribution = useHeldNumber(500);
  const years = useHeldNumber(10);
  const annualRate = useHeldNumber(7);
  const [periodsPerYear, setPeriodsPerYear] = useState<CompoundFrequency>(12);
  const growth = computeSavingsGrowth({
    initialInvestment: initialInvestment.value,
    monthlyContribution: monthlyContribution.value,
    years: years.value,
    annualRate: annualRate.value,
    periodsPerYear,
  });

  return (
    <FinancePanels
      inputsLabel="Investment Details"
      inputs={
        <>
          <HeldNumberField label="Initial Investment ($)" number={initialInvestment} />
          <HeldNumberField label="Monthly Contribution ($)" number={monthlyContribution} />
          <HeldNumberField label="Time Period (Years)" number={years} />
          <HeldNumberField label="Estimated Annual Interest Rate (%)" number={annualRate} step={0.1} />
          <FieldGroup label="Compound Frequency">
            <Select value={periodsPerYear} options={COMPOUND_FREQUENCY_OPTIONS} onValueChange={setPeriodsPerYear} />
          </FieldGroup>
        </>
      }
      resultsLabel="Future Value"
      results={
        <>
          <HighlightBox caption={growth.caption} figure={growth.totalBalance} />
          <ValueLines>
            <ValueLine label="Total Principal (Your Money)">{growth.totalPrincipal}</ValueLine>
            <ValueLine label="Total Interest Earned">{growth.totalInterest}</ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
