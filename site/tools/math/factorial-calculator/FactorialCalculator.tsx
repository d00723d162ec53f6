import { useState } from "react";
import { NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { IntegerResultDisplay } from "../IntegerResultDisplay";
import { factorialDigits, LARGEST_FACTORIAL_INPUT } from "./factorialCalculator";

export default function FactorialCalculator() {
  const [n, setN] = useState("");
  const [digits, setDigits] = useState<string>();

  const press = () => {
    const text = factorialDigits(n);
    if (text !== undefined) setDigits(text);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <NumberField
          label="Number (n)"
          value={n}
          onValueChange={setN}
          placeholder="e.g. 10"
          min={0}
          max={LARGEST_FACTORIAL_INPUT}
        />
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {digits !== undefined && (
        <ResultSection>
          <IntegerResultDisplay label={`${n}! =`} text={digits} />
        </ResultSection>
      )}
    </div>
  );
}
