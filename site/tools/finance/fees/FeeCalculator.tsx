import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, ResultLine, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, NoResult, ValueLine, ValueLines } from "../FinancePanels";
import { computeFees, feeFormula } from "./feeCalculator";

/** A text of the page in each mode: [when the amount is sent or charged, when it must arrive]. */
type PerMode = readonly [string, string];

/** What sets one payment processor's page apart from another's. */
export interface FeeWording {
  /** The two pills of "Mode": the amount sent or charged first, then the amount to receive. */
  readonly modes: readonly [Choice<string>, Choice<string>];
  readonly amountLabel: PerMode;
  readonly boxLabel: PerMode;
  readonly grossLabel: PerMode;
  readonly feeLabel: string;
  readonly netLabel: PerMode;
  readonly defaults: { readonly amount: string; readonly percentage: string; readonly fixedFee: string };
}

export function FeeCalculator({ wording }: { readonly wording: FeeWording }) {
  const [mode, setMode] = useState(wording.modes[0].value);
  const [amountText, setAmountText] = useState(wording.defaults.amount);
  const [percentageText, setPercentageText] = useState(wording.defaults.percentage);
  const [fixedFeeText, setFixedFeeText] = useState(wording.defaults.fixedFee);
  const receiving = mode === wording.modes[1].value;
  const inMode = (texts: PerMode) => texts[receiving ? 1 : 0];
  const fees = computeFees({ receiving, amountText, percentageText, fixedFeeText });

  return (
    <FinancePanels
      inputsLabel="Settings"
      inputs={
        <>
          <FieldGroup label="Mode">
            <ChoiceGroup options={wording.modes} value={mode} onValueChange={setMode} />
          </FieldGroup>
          <NumberField
            label={inMode(wording.amountLabel)}
            value={amountText}
            onValueChange={setAmountText}
            min={0}
            step={0.01}
          />
          <TwoColumnRow>
            <NumberField
              label="Fee Percentage (%)"
              value={percentageText}
              onValueChange={setPercentageText}
              min={0}
              step={0.01}
            />
            <NumberField
              label="Fixed Fee ($)"
              value={fixedFeeText}
              onValueChange={setFixedFeeText}
              min={0}
              step={0.01}
            />
          </TwoColumnRow>
          <ResultLine>{feeFormula(percentageText, fixedFeeText)}</ResultLine>
        </>
      }
      resultsLabel="Results"
      results={
        fees === undefined ? (
          <NoResult>Enter an amount to calculate fees.</NoResult>
        ) : (
          <>
            <HighlightBox caption={inMode(wording.boxLabel)} figure={fees.net} />
            <ValueLines>
              <ValueLine label={inMode(wording.grossLabel)}>{fees.gross}</ValueLine>
              <ValueLine label={wording.feeLabel} tone="error">
                {fees.fee}
              </ValueLine>
              <ValueLine label={inMode(wording.netLabel)} tone="accent">
                {fees.net}
              </ValueLine>
              <ValueLine label="Effective Fee Rate">{fees.effectiveRate}</ValueLine>
            </ValueLines>
          </>
        )
      }
    />
  );
}
