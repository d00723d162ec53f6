import { useState } from "react";
import {
  CheckOption,
  FieldGroup,
  NumberField,
  PrimaryButton,
  ResultDisplay,
  ResultGrid,
  ResultItem,
  Select,
  TextInput,
  ToolSection,
  TwoColumnRow,
  type Choice,
  type SelectOption,
} from "../../../frame/widgets";
import { ChoiceSection, ResultSection } from "../../math/CalculatorFields";
import "../datetime.css";
import {
  hoursBetween,
  shiftTime,
  type HoursBetween,
  type HoursBetweenInputs,
  type TimeShiftInputs,
  type TimeShiftResult,
} from "./hoursCalculator";
import { SHIFT_OPERATION_OPTIONS } from "../shiftOperation";

type HoursMode = "addSubtract" | "between";

const MODE_CHOICES: readonly Choice<HoursMode>[] = [
  { value: "addSubtract", label: "Add / Subtract Hours" },
  { value: "between", label: "Hours Between Two Times" },
];

export default function HoursCalculator() {
  const [mode, setMode] = useState<HoursMode>("addSubtract");
  // Each mode keeps its own inputs and result while the other is shown.
  const [shiftInputs, setShiftInputs] = useState<TimeShiftInputs>({
    startText: "12:00",
    operation: "add",
    hoursText: "",
    minutesText: "",
  });
  const [shiftResult, setShiftResult] = useState<TimeShiftResult>();
  const [betweenInputs, setBetweenInputs] = useState<HoursBetweenInputs>({
    startText: "09:00",
    endText: "17:00",
    endOnNextDay: false,
  });
  const [betweenResult, setBetweenResult] = useState<HoursBetween>();

  return (
    <div className="tool-stack">
      <ChoiceSection label="Mode" options={MODE_CHOICES} value={mode} onValueChange={setMode} />
      {mode === "addSubtract" ? (
        <AddSubtractHours
          inputs={shiftInputs}
          onInputsChange={setShiftInputs}
          result={shiftResult}
          onCalculate={() => {
            const next = shiftTime(shiftInputs);
            if (next !== undefined) setShiftResult(next);
          }}
        />
      ) : (
        <HoursBetweenTimes
          inputs={betweenInputs}
          onInputsChange={setBetweenInputs}
          result={betweenResult}
          onCalculate={() => {
            const next = hoursBetween(betweenInputs);
            if (next !== undefined) setBetweenResult(next);
          }}
        />
      )}
    </div>
  );
}

interface ModeProps<Inputs, Result> {
  readonly inputs: Inputs;
  readonly onInputsChange: (inputs: Inputs) => void;
  readonly result: Result | undefined;
  readonly onCalculate: () => void;
}

function AddSubtractHours({ inputs, onInputsChange, result, onCalculate }: ModeProps<TimeShiftInputs, TimeShiftResult>) {
  const change = (patch: Partial<TimeShiftInputs>) => onInputsChange({ ...inputs, ...patch });
  const shift = result?.shift;
  return (
    <>
      <ToolSection label="Input">
        <TwoColumnRow>
          <FieldGroup label="Starting Time">
            <TextInput type="time" value={inputs.startText} onValueChange={(startText) => change({ startText })} />
          </FieldGroup>
          <FieldGroup label="Operation">
            <Select
              value={inputs.operation}
              options={SHIFT_OPERATION_OPTIONS}
              onValueChange={(operation) => change({ operation })}
            />
          </FieldGroup>
        </TwoColumnRow>
        <TwoColumnRow>
          <NumberField
            label="Hours"
            value={inputs.hoursText}
            onValueChange={(hoursText) => change({ hoursText })}
            placeholder="0"
            min={0}
            onEnter={onCalculate}
          />
          <NumberField
            label="Minutes"
            value={inputs.minutesText}
            onValueChange={(minutesText) => change({ minutesText })}
            placeholder="0"
            min={0}
            max={59}
            onEnter={onCalculate}
          />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={onCalculate}>Calculate</PrimaryButton>
      {shift !== undefined && (
        <ResultSection formula={shift.formula}>
          <ResultDisplay label="Resulting Time">{shift.resultingTime}</ResultDisplay>
          {shift.dayChange !== undefined && <p className="datecalc-day-change">{shift.dayChange}</p>}
        </ResultSection>
      )}
    </>
  );
}

function HoursBetweenTimes({ inputs, onInputsChange, result, onCalculate }: ModeProps<HoursBetweenInputs, HoursBetween>) {
  const change = (patch: Partial<HoursBetweenInputs>) => onInputsChange({ ...inputs, ...patch });
  return (
    <>
      <ToolSection label="Input">
        <TwoColumnRow>
          <FieldGroup label="Start Time">
            <TextInput type="time" value={inputs.startText} onValueChange={(startText) => change({ startText })} />
          </FieldGroup>
          <FieldGroup label="End Time">
            <TextInput type="time" value={inputs.endText} onValueChange={(endText) => change({ endText })} />
          </FieldGroup>
        </TwoColumnRow>
        <CheckOption checked={inputs.endOnNextDay} onCheckedChange={(endOnNextDay) => change({ endOnNextDay })}>
          End time is on the next day
        </CheckOption>
      </ToolSection>
      <PrimaryButton onClick={onCalculate}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={result.formula}>
          <ResultDisplay>{result.span}</ResultDisplay>
          <ResultGrid>
            <ResultItem label="Total Minutes">{result.totalMinutes}</ResultItem>
            <ResultItem label="Decimal Hours">{result.decimalHours}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </>
  );
}
