import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { calculateLogarithm, logarithmFormula } from "./logarithmCalculator";

export default function LogarithmCalculator() {
  const [value, setValue] = useState("");
  const [base, setBase] = useState("10");
  const [decimals, setDecimals] = useState(6);
  const [result, setResult] = useState<string>();

  const press = () => {
    const text = calculateLogarithm(value, base, decimals);
    if (text !== undefined) setResult(text);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label="Number" value={value} onValueChange={setValue} placeholder="e.g. 100" />
          <NumberField label="Base" value={base} onValueChange={setBase} placeholder="e.g. 10" />
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={logarithmFormula(value, base, result)}>
          <ResultDisplay>{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
