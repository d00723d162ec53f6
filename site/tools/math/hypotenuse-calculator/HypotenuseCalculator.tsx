import { useState } from "react";
import { NumberField, PrimaryButton, ResultDisplay, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { parseFloating } from "../../kits/numbers";
import { DecimalPlacesField, ResultSection } from "../CalculatorFields";
import { hypotenuse, hypotenuseFormula, type Hypotenuse } from "./hypotenuse";

export default function HypotenuseCalculator() {
  const [sideA, setSideA] = useState("");
  const [sideB, setSideB] = useState("");
  const [decimals, setDecimals] = useState(6);
  const [result, setResult] = useState<Hypotenuse>();

  const calculate = () => {
    const a = parseFloating(sideA);
    const b = parseFloating(sideB);
    if (a !== undefined && b !== undefined) setResult(hypotenuse(a, b, decimals));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TwoColumnRow>
          <NumberField label="Side A" value={sideA} onValueChange={setSideA} onEnter={calculate} />
          <NumberField label="Side B" value={sideB} onValueChange={setSideB} onEnter={calculate} />
          <DecimalPlacesField value={decimals} onValueChange={setDecimals} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={hypotenuseFormula(sideA, sideB, result)}>
          <ResultDisplay label="Hypotenuse (c)">{result.valueText}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
