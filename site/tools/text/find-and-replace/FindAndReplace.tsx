import { useState } from "react";
import {
  CheckOption,
  FieldGroup,
  PrimaryButton,
  ResultLine,
  TextInput,
  TextInputSection,
  TextResultSection,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { findAndReplaceInWorker } from "../regexWorker";
import { PATTERN_STOPPED_RESULT, replacementCountText, type FindAndReplaceResult } from "./findAndReplace";

export default function FindAndReplace() {
  const [input, setInput] = useState("");
  const [find, setFind] = useState("");
  const [replacement, setReplacement] = useState("");
  const [caseSensitive, setCaseSensitive] = useState(false);
  const [useRegex, setUseRegex] = useState(false);
  const [running, setRunning] = useState(false);
  const [outcome, setOutcome] = useState<FindAndReplaceResult>();

  // The user's pattern runs in a worker that is stopped after a time limit, so no pattern can freeze the page.
  const replaceAll = async () => {
    setRunning(true);
    try {
      const run = await findAndReplaceInWorker({ input, find, replacement, caseSensitive, useRegex });
      setOutcome(run.status === "finished" ? run.result : { result: PATTERN_STOPPED_RESULT, count: 0 });
    } catch (error) {
      setOutcome({ result: `Error: ${error instanceof Error ? error.message : String(error)}`, count: 0 });
    } finally {
      setRunning(false);
    }
  };

  return (
    <div className="text-tool">
      <TextInputSection label="Input" rows={6} placeholder="Paste text..." value={input} onValueChange={setInput} />
      <ToolSection label="Find & Replace">
        <TwoColumnRow>
          <FieldGroup label="Find">
            <TextInput value={find} placeholder="Text to find..." onValueChange={setFind} spellCheck={false} />
          </FieldGroup>
          <FieldGroup label="Replace with">
            <TextInput
              value={replacement}
              placeholder="Replacement text..."
              onValueChange={setReplacement}
              spellCheck={false}
            />
          </FieldGroup>
        </TwoColumnRow>
        <div className="check-options">
          <CheckOption checked={caseSensitive} onCheckedChange={setCaseSensitive}>
            {" Case sensitive"}
          </CheckOption>
          <CheckOption checked={useRegex} onCheckedChange={setUseRegex}>
            {" Regex"}
          </CheckOption>
        </div>
      </ToolSection>
      <PrimaryButton busy={running} busyLabel="Replacing..." onClick={() => void replaceAll()}>
        Replace All
      </PrimaryButton>
      {outcome !== undefined && (
        <TextResultSection
          text={outcome.result}
          rows={6}
          summary={<ResultLine>{replacementCountText(outcome.count)}</ResultLine>}
        />
      )}
    </div>
  );
}
