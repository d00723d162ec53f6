import { useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow, type Choice } from "../../../frame/widgets";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { ruleOfThreeFormula, solveRuleOfThree, type ProportionType } from "./ruleOfThree";

const PROPORTION_TYPES: readonly Choice<ProportionType>[] = [
  { value: "direct", label: "Direct" },
  { value: "inverse", label: "Inverse" },
];

export default function RuleOfThree() {
  const [a, setA] = useState("");
  const [b, setB] = useState("");
  const [c, setC] = useState("");
  const [type, setType] = useState<ProportionType>("direct");
  const [decimals, setDecimals] = useState(2);
  const [result, setResult] = useState<string>();

  const calculate = () => {
    const x = solveRuleOfThree(a, b, c, type, decimals);
    if (x !== undefined) setResult(x);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label="A" value={a} onValueChange={setA} onEnter={calculate} />
          <NumberField label="B" value={b} onValueChange={setB} onEnter={calculate} />
          <NumberField label="C" value={c} onValueChange={setC} onEnter={calculate} />
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Options">
        <TwoColumnRow>
          <FieldGroup label="Proportion type">
            <ChoiceGroup options={PROPORTION_TYPES} value={type} onValueChange={setType} />
          </FieldGroup>
          <DecimalPlacesField label="Decimal places" value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={ruleOfThreeFormula(type, a, b, c, result)}>
          <ResultDisplay label="X =">{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
