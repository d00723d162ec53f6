import { ResultLine } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, HighlightNote, LabelNote, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { computeSalaryTax } from "./salaryTax";

export default function SalaryTaxCalculator() {
  const salary = useHeldNumber(80000);
  const stateRate = useHeldNumber(5);
  const tax = computeSalaryTax(salary.value, stateRate.value);

  return (
    <FinancePanels
      inputsLabel="Income Details"
      inputs={
        <>
          <HeldNumberField label="Annual Salary ($)" number={salary} />
          <HeldNumberField
            label={
              <>
                State Tax Rate (%)<LabelNote>(Estimation)</LabelNote>
              </>
            }
            number={stateRate}
            step={0.1}
          />
          <ResultLine>
            Note: This provides a simplified estimation assuming a single filer taking the standard deduction. Does not
            account for local taxes or specific state bracket systems.
          </ResultLine>
        </>
      }
      resultsLabel="Take-Home Pay"
      results={
        <>
          <HighlightBox caption="Estimated Net Annual Income" figure={tax.takeHome} tone="success">
            <HighlightNote>{tax.monthly}</HighlightNote>
          </HighlightBox>
          <ValueLines>
            <ValueLine label="Federal Income Tax" tone="error">
              {tax.federal}
            </ValueLine>
            <ValueLine label="FICA (Social Security & Medicare)" tone="error">
              {tax.fica}
            </ValueLine>
            <ValueLine label="State Tax" tone="error">
              {tax.state}
            </ValueLine>
            <ValueLine label="Effective Tax Rate">{tax.effectiveRate}</ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
