import { useState } from "react";
import {
  FieldGroup,
  NumberField,
  PrimaryButton,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  Select,
  ToolSection,
  TwoColumnRow,
  type Choice,
  type SelectOption,
} from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../../math/CalculatorFields";
import { DateField } from "../dateShift/DateField";
import { SHIFT_OPERATION_OPTIONS, type ShiftOperation } from "../shiftOperation";
import {
  monthsBetween,
  shiftMonths,
  type MonthShiftResult,
  type MonthsBetween,
} from "./monthCalculator";

type MonthMode = "between" | "addSubtract";

const MODE_CHOICES: readonly Choice<MonthMode>[] = [
  { value: "between", label: "Months Between Two Dates" },
  { value: "addSubtract", label: "Add / Subtract Months" },
];

export default function MonthCalculator() {
  const [mode, setMode] = useState<MonthMode>("between");
  // Each mode keeps its own inputs and result while the other is shown.
  const [startText, setStartText] = useState("");
  const [endText, setEndText] = useState("");
  const [between, setBetween] = useState<MonthsBetween>();
  const [shiftStartText, setShiftStartText] = useState("");
  const [operation, setOperation] = useState<ShiftOperation>("add");
  const [monthsText, setMonthsText] = useState("");
  const [shift, setShift] = useState<MonthShiftResult>();

  const calculateBetween = () => {
    const next = monthsBetween(startText, endText);
    if (next !== undefined) setBetween(next);
  };
  const calculateShift = () => {
    const next = shiftMonths(shiftStartText, operation, monthsText);
    if (next !== undefined) setShift(next);
  };

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      {mode === "between" ? (
        <>
          <ToolSection label="Dates">
            <TwoColumnRow>
              <DateField label="Start Date" value={startText} onValueChange={setStartText} />
              <DateField label="End Date" value={endText} onValueChange={setEndText} />
            </TwoColumnRow>
          </ToolSection>
          <PrimaryButton onClick={calculateBetween}>Calculate</PrimaryButton>
          {between !== undefined && (
            <ResultSection>
              <ResultDisplay>{between.span}</ResultDisplay>
              <ResultGrid>
                <ResultItem label="Total Months">{between.totalMonths}</ResultItem>
                <ResultItem label="In Years + Months">{between.yearsAndMonths}</ResultItem>
                <ResultItem label="Remaining Days">{between.remainingDays}</ResultItem>
              </ResultGrid>
            </ResultSection>
          )}
        </>
      ) : (
        <>
          <ToolSection label="Input">
            <TwoColumnRow>
              <DateField label="Starting Date" value={shiftStartText} onValueChange={setShiftStartText} />
              <FieldGroup label="Operation">
                <Select value={operation} options={SHIFT_OPERATION_OPTIONS} onValueChange={setOperation} />
              </FieldGroup>
              <NumberField
                label="Months"
                value={monthsText}
                onValueChange={setMonthsText}
                placeholder="e.g. 6"
                min={0}
                onEnter={calculateShift}
              />
            </TwoColumnRow>
          </ToolSection>
          <PrimaryButton onClick={calculateShift}>Calculate</PrimaryButton>
          {shift?.resultingDate !== undefined && (
            <ResultSection formula={shift.formula}>
              <ResultDisplay label="Resulting Date">{shift.resultingDate}</ResultDisplay>
            </ResultSection>
          )}
        </>
      )}
    </div>
  );
}
