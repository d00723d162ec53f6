import { useState } from "react";
import { ChoiceGroup, ErrorLine, FieldGroup, PrimaryButton, TextArea, ToolSection, WorkingLine } from "../../../frame/widgets";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { OPERATION_SYMBOL_CHOICES, type ArithmeticOperation } from "../arithmetic";
import { ResultSection } from "../CalculatorFields";
import { IntegerResultDisplay } from "../IntegerResultDisplay";
import { calculateInWorker } from "./calculateInWorker";

export default function BigNumberCalculator() {
  const [a, setA] = useState("");
  const [b, setB] = useState("");
  const [operation, setOperation] = useState<ArithmeticOperation>("add");
  const [result, setResult] = useState<string>();
  const [failure, setFailure] = useState<string>();
  const job = useStoppableJob();

  // Integers of any length can be pasted, so the work runs in a worker that the user can stop.
  const press = () =>
    void job.start(async (signal) => {
      setFailure(undefined);
      const outcome = await calculateInWorker({ a, b, operation }, signal);
      if (outcome.status === "result") setResult(outcome.text);
      else setFailure(outcome.message);
    });

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <FieldGroup label="Number A">
          <TextArea rows={3} placeholder="Enter a large integer" value={a} onValueChange={setA} spellCheck={false} monospace />
        </FieldGroup>
        <FieldGroup label="Operation" className="arithmetic-operation">
          <ChoiceGroup options={OPERATION_SYMBOL_CHOICES} value={operation} onValueChange={setOperation} />
        </FieldGroup>
        <FieldGroup label="Number B">
          <TextArea rows={3} placeholder="Enter a large integer" value={b} onValueChange={setB} spellCheck={false} monospace />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={press} busy={job.running} busyLabel="Calculating...">
        Calculate
      </PrimaryButton>
      {job.running && <WorkingLine onStop={job.stop}>Calculating...</WorkingLine>}
      {failure !== undefined && <ErrorLine>{failure}</ErrorLine>}
      {result !== undefined && (
        <ResultSection>
          <IntegerResultDisplay text={result} />
        </ResultSection>
      )}
    </div>
  );
}
