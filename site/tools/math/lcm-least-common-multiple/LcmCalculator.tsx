import { useState } from "react";
import { PrimaryButton, ResultDisplay } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { IntegerPairFields } from "../gcd-greatest-common-divisor/IntegerPairFields";
import { lcmFormula, lcmText } from "./lcm";

export default function LcmCalculator() {
  const [first, setFirst] = useState("");
  const [second, setSecond] = useState("");
  const [result, setResult] = useState<string>();

  const calculate = () => {
    const lcm = lcmText(first, second);
    if (lcm !== undefined) setResult(lcm);
  };

  return (
    <div className="tool-stack">
      <IntegerPairFields first={first} second={second} onFirstChange={setFirst} onSecondChange={setSecond} onEnter={calculate} />
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result !== undefined && (
        <ResultSection formula={lcmFormula(first, second, result)}>
          <ResultDisplay label="LCM">{result}</ResultDisplay>
        </ResultSection>
      )}
    </div>
  );
}
