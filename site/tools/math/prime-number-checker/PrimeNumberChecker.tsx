import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { ErrorLine, NumberField, PrimaryButton, ResultLine, ToolSection, WorkingLine } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { usePrimeCheck } from "./usePrimeCheck";

export default function PrimeNumberChecker() {
  const [input, setInput] = useState("");
  const { check, stop, running, stage, result, message } = usePrimeCheck();

  const start = () => {
    if (!running) check(input);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <NumberField label="Number" value={input} onValueChange={setInput} placeholder="e.g. 17" onEnter={start} />
      </ToolSection>
      <PrimaryButton onClick={start} busy={running} busyLabel="Checking...">
        Check
      </PrimaryButton>
      {running && (
        <WorkingLine onStop={stop}>
          {stage === "testing" ? "Testing whether the number is prime..." : "Finding the factors..."}
        </WorkingLine>
      )}
      {message !== undefined && <ErrorLine>{message}</ErrorLine>}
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
