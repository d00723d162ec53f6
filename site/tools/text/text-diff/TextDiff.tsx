import { useState } from "react";
import { FieldGroup, PrimaryButton, TextArea, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { compareInWorker } from "./compareInWorker";
import { DiffResult, type DiffOutcome } from "./DiffResult";

export default function TextDiff() {
  const [original, setOriginal] = useState("");
  const [modified, setModified] = useState("");
  const [comparing, setComparing] = useState(false);
  const [outcome, setOutcome] = useState<DiffOutcome>();

  // The comparison runs in a worker, so that the page stays responsive while a long one is worked out.
  const compare = async () => {
    setComparing(true);
    // A new comparison clears the message of the last one; a shown result stays until the new one is ready.
    setOutcome((previous) => (previous?.status === "compared" ? previous : undefined));
    try {
      setOutcome(await compareInWorker({ original, modified }));
    } catch (error) {
      setOutcome({ status: "failed", message: error instanceof Error ? error.message : String(error) });
    } finally {
      setComparing(false);
    }
  };

  return (
    <div className="text-tool">
      <ToolSection>
        <TwoColumnRow className="text-diff-inputs">
          <FieldGroup label="Original Text">
            <TextArea
              value={original}
              rows={10}
              placeholder="Paste original text here..."
              onValueChange={setOriginal}
              spellCheck={false}
              monospace
            />
          </FieldGroup>
          <FieldGroup label="Modified Text">
            <TextArea
              value={modified}
              rows={10}
              placeholder="Paste modified text here..."
              onValueChange={setModified}
              spellCheck={false}
              monospace
            />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton busy={comparing} busyLabel="Comparing..." onClick={() => void compare()}>
        Compare
      </PrimaryButton>
      {outcome !== undefined && <DiffResult outcome={outcome} />}
    </div>
  );
}
