import { FinancePanels, HighlightBox, HighlightNote, LabelNote, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { computeLoanRepayment } from "./loanRepayment";

export default function LoanRepaymentCalculator() {
  const loanAmount = useHeldNumber(25000);
  const annualRate = useHeldNumber(6.5);
  const termYears = useHeldNumber(5);
  const extraPayment = useHeldNumber(0);
  const repayment = computeLoanRepayment({
    loanAmount: loanAmount.value,
    annualRate: annualRate.value,
    termYears: termYears.value,
    extraPayment: extraPayment.value,
  });

  return (
    <FinancePanels
      inputsLabel="Loan Details"
      inputs={
        <>
          <HeldNumberField label="Loan Amount ($)" number={loanAmount} />
          <HeldNumberField label="Interest Rate (%)" number={annualRate} step={0.1} />
          <HeldNumberField label="Loan Term (Years)" number={termYears} />
          <HeldNumberField
            label={
              <>
                Extra Monthly Payment ($)<LabelNote tone="success">(Optional)</LabelNote>
              </>
            }
            number={extraPayment}
          />
        </>
      }
      resultsLabel="Repayment Summary"
      results={
        <>
          <HighlightBox caption="Required Monthly Payment" figure={repayment.requiredPayment}>
            {repayment.actualPayment !== undefined && <HighlightNote>{repayment.actualPayment}</HighlightNote>}
          </HighlightBox>
          <ValueLines>
            <ValueLine label="Total Interest Paid">{repayment.totalInterest}</ValueLine>
            <ValueLine label="Total Cost of Loan">{repayment.totalCost}</ValueLine>
            <ValueLine label="Time to Payoff">{repayment.timeToPayoff}</ValueLine>
            {repayment.timeSaved !== undefined && (
              <ValueLine label="Time Saved with Extra Payments" tone="success" toneLabel>
                {repayment.timeSaved}
              </ValueLine>
            )}
          </ValueLines>
        </>
      }
    />
  );
}
