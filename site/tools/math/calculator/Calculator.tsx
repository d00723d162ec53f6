import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import type { ArithmeticOperation } from "../arithmetic";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { calculate, CALCULATOR_OPERATION_LABELS, calculatorFormula } from "./calculator";

const OPERATION_CHOICES: readonly Choice<ArithmeticOperation>[] = Object.entries(CALCULATOR_OPERATION_LABELS).map(
  ([value, label]) => ({ value: value as ArithmeticOperation, label }),
);

export default function Calculator() {
  const [a, setA] = useState("");
  const [b, setB] = useState("");
  const [operation, setOperation] = useState<ArithmeticOperation>("add");
  const [decimals, setDecimals] = useState(2);
  const [result, setResult] = useState<string>();

  const press = () => {
    const text = calculate(a, b, operation, decimals);
    if (text !== undefined) setResult(text);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label="Number A" value={a} onValueChange={setA} placeholder="Enter number" />
          <NumberField label="Number B" value={b} onValueChange={setB} placeholder="Enter number" />
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Options">
        <FieldGroup label="Operation">
          <ChoiceGroup options={OPERATION_CHOICES} value={operation} onValueChange={setOperation} />
        </FieldGroup>
        <DecimalPlacesField label="Round to decimal places" value={decimals} onValueChange={setDecimals} />
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={calculatorFormula(a, b, operation, result)}>
          <ResultDisplay>{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
