import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { PrimaryButton, ResultLine, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { NumberField, ResultSection } from "../CalculatorFields";
import { usePrimeCheck } from "./usePrimeCheck";

export default function PrimeNumberChecker() {
  const [input, setInput] = useState("");
  const { check, stop, running, stage, result, message } = usePrimeCheck();

  const start = () => {
    if (!running) check(input);
  };

  return (
    <div className="number-theory-tool">
      <ToolSection label="Input">
        <NumberField label="Number" value={input} onValueChange={setInput} placeholder="e.g. 17" onEnter={start} />
      </ToolSection>
      <PrimaryButton onClick={start} busy={running} busyLabel="Checking...">
        Check
      </PrimaryButton>
      {running && (
        <div className="number-theory-working" role="status">
          <span className="number-theory-spinner" aria-hidden="true" />
          <span>{stage === "testing" ? "Testing whether the number is prime..." : "Finding the factors..."}</span>
          <SecondaryButton onClick={stop}>Stop</SecondaryButton>
        </div>
      )}
      {message !== undefined && (
        <p className="number-theory-error" role="alert">
          {message}
        </p>
      )}
      {result !== undefined && (
        <ResultSection>
          <ResultLine variant="result" className="number-theory-prime-result">
            <div className={classNames("number-theory-verdict-text", result.prime ? "is-yes" : "is-no")}>{result.verdict}</div>
            {result.factorsLine !== undefined && <div className="number-theory-factors">{result.factorsLine}</div>}
            {result.note !== undefined && <div className="number-theory-note">{result.note}</div>}
          </ResultLine>
        </ResultSection>
      )}
    </div>
  );
}
