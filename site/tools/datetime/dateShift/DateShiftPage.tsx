import { useState } from "react";
import {
  ChoiceGroup,
  FieldGroup,
  NumberField,
  PrimaryButton,
  ResultDisplay,
  ToolSection,
  TwoColumnRow,
  type Choice,
} from "../../../frame/widgets";
import { ResultSection } from "../../math/CalculatorFields";
import { DateField } from "./DateField";
import { calculateDateShift, type DateShiftResult, type DateUnit, type ShiftDirection } from "./dateShift";

const UNIT_CHOICES: readonly Choice<DateUnit>[] = [
  { value: "days", label: "Days" },
  { value: "weeks", label: "Weeks" },
  { value: "months", label: "Months" },
  { value: "years", label: "Years" },
];

/** The workspace of Add to a Date (direction +1) and Subtract from a Date (−1). */
export function DateShiftPage({ direction }: { readonly direction: ShiftDirection }) {
  const [startText, setStartText] = useState("");
  const [amountText, setAmountText] = useState("1");
  const [unit, setUnit] = useState<DateUnit>("days");
  const [result, setResult] = useState<DateShiftResult>();

  const calculate = () => {
    const next = calculateDateShift(startText, amountText, unit, direction);
    if (next !== undefined) setResult(next);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <DateField label="Start Date" value={startText} onValueChange={setStartText} />
        <TwoColumnRow>
          <NumberField label="Amount" value={amountText} onValueChange={setAmountText} min={0} onEnter={calculate} />
          <FieldGroup label="Unit">
            <ChoiceGroup options={UNIT_CHOICES} value={unit} onValueChange={setUnit} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result?.resultingDate !== undefined && (
        <ResultSection>
          <ResultDisplay label="Resulting Date">{result.resultingDate}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
