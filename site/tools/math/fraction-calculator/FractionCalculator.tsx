import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, PrimaryButton, ResultGrid, ResultItem, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { OPERATION_SYMBOL_CHOICES, type ArithmeticOperation } from "../arithmetic";
import { ResultSection } from "../CalculatorFields";
import { calculateFraction, type FractionResult } from "./fractionCalculator";

export default function FractionCalculator() {
  const [numerator1, setNumerator1] = useState("");
  const [denominator1, setDenominator1] = useState("");
  const [numerator2, setNumerator2] = useState("");
  const [denominator2, setDenominator2] = useState("");
  const [operation, setOperation] = useState<ArithmeticOperation>("add");
  const [result, setResult] = useState<FractionResult>();

  const press = () => {
    const outcome = calculateFraction({ numerator1, denominator1, numerator2, denominator2 }, operation);
    if (outcome !== undefined) setResult(outcome);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Fractions">
        <TwoColumnRow>
          <NumberField label="Numerator 1" value={numerator1} onValueChange={setNumerator1} />
          <NumberField label="Denominator 1" value={denominator1} onValueChange={setDenominator1} />
        </TwoColumnRow>
        <FieldGroup label="Operation" className="arithmetic-operation">
          <ChoiceGroup options={OPERATION_SYMBOL_CHOICES} value={operation} onValueChange={setOperation} />
        </FieldGroup>
        <TwoColumnRow>
          <NumberField label="Numerator 2" value={numerator2} onValueChange={setNumerator2} />
          <NumberField label="Denominator 2" value={denominator2} onValueChange={setDenominator2} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={press}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection>
          <ResultGrid>
            <ResultItem label="Fraction">{result.fraction}</ResultItem>
            <ResultItem label="Decimal">{result.decimal}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    </div>
  );
}
