import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { calculatePower, powerFormula } from "./exponentCalculator";

export default function ExponentCalculator() {
  const [base, setBase] = useState("");
  const [exponent, setExponent] = useState("");
  const [decimals, setDecimals] = useState(6);
  const [result, setResult] = useState<string>();

  const press = () => {
    const text = calculatePower(base, exponent, decimals);
    if (text !== undefined) setResult(text);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label="Base" value={base} onValueChange={setBase} placeholder="e.g. 2" />
          <NumberField label="Exponent" value={exponent} onValueChange={setExponent} placeholder="e.g. 10" />
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={powerFormula(base, exponent, result)}>
          <ResultDisplay>{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
