import { useState } from "react";
import { PrimaryButton, ResultDisplay } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { IntegerPairFields } from "./IntegerPairFields";
import { gcdFormula, gcdText } from "./gcd";

export default function GcdCalculator() {
  const [first, setFirst] = useState("");
  const [second, setSecond] = useState("");
  const [result, setResult] = useState<string>();

  const calculate = () => {
    const gcd = gcdText(first, second);
    if (gcd !== undefined) setResult(gcd);
  };

  return (
    <div className="tool-stack">
      <IntegerPairFields first={first} second={second} onFirstChange={setFirst} onSecondChange={setSecond} onEnter={calculate} />
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={gcdFormula(first, second, result)}>
          <ResultDisplay label="GCD">{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
