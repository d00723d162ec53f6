import { useState } from "react";
import { FieldGroup, Select } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { computeMortgage, LOAN_TERM_OPTIONS, type LoanTermYears } from "./mortgageCalculator";

export default function MortgageCalculator() {
  const homePrice = useHeldNumber(300000);
  const downPayment = useHeldNumber(60000);
  const annualRate = useHeldNumber(5.5);
  const [termYears, setTermYears] = useState<LoanTermYears>(30);
  const mortgage = computeMortgage({
    homePrice: homePrice.value,
    downPayment: downPayment.value,
    annualRate: annualRate.value,
    termYears,
  });

  return (
    <FinancePanels
      inputsLabel="Inputs"
      inputs={
        <>
          <HeldNumberField label="Home Price ($)" number={homePrice} />
          <HeldNumberField label="Down Payment ($)" number={downPayment} />
          <HeldNumberField label="Interest Rate (%)" number={annualRate} step={0.1} />
          <FieldGroup label="Loan Term (Years)">
            <Select value={termYears} options={LOAN_TERM_OPTIONS} onValueChange={setTermYears} />
          </FieldGroup>
        </>
      }
      resultsLabel="Results"
      results={
        <>
          <HighlightBox caption="Estimated Monthly Payment" figure={mortgage.monthlyPayment} />
          <ValueLines>
            <ValueLine label="Principal Amount">{mortgage.principal}</ValueLine>
            <ValueLine label="Total Interest Paid">{mortgage.totalInterest}</ValueLine>
            <ValueLine label="Total Cost of Loan">{mortgage.totalCost}</ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
