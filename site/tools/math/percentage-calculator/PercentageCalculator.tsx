import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { ChoiceSection, DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { calculatePercentage, PERCENTAGE_MODE_ORDER, PERCENTAGE_MODES, type PercentageMode } from "./percentageCalculator";

const MODE_CHOICES: readonly Choice<PercentageMode>[] = PERCENTAGE_MODE_ORDER.map((mode) => ({
  value: mode,
  label: PERCENTAGE_MODES[mode].label,
}));

export default function PercentageCalculator() {
  const [mode, setMode] = useState<PercentageMode>("percentOf");
  const [first, setFirst] = useState("");
  const [second, setSecond] = useState("");
  const [decimals, setDecimals] = useState(2);
  const [result, setResult] = useState<string>();
  const definition = PERCENTAGE_MODES[mode];

  // A new mode clears the result, which belongs to the old one; the two texts stay.
  const chooseMode = (chosen: PercentageMode) => {
    setMode(chosen);
    setResult(undefined);
  };

  const press = () => {
    const text = calculatePercentage(mode, first, second, decimals);
    if (text !== undefined) setResult(text);
  };

  return (
    <div className="tool-stack">
      <ChoiceSection label="Calculation Mode" options={MODE_CHOICES} value={mode} onValueChange={chooseMode} />
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label={definition.firstField} value={first} onValueChange={setFirst} placeholder="Enter value" />
          <NumberField label={definition.secondField} value={second} onValueChange={setSecond} placeholder="Enter value" />
        </TwoColumnRow>
        <DecimalPlacesField label="Decimal places" value={decimals} onValueChange={setDecimals} />
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={definition.formula(first, second, result)}>
          <ResultDisplay>{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
