import { useState } from "react";
import { CheckOption, PrimaryButton, ResultLine, ToolSection } from "../../../frame/widgets";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import {
  DEFAULT_CASE_SENSITIVE_COMPARISON,
  removeDuplicateLines,
  removedLinesText,
  type DuplicateLinesRemoval,
} from "./removeDuplicateLines";

export default function RemoveDuplicateLines() {
  const [input, setInput] = useState("");
  const [caseSensitive, setCaseSensitive] = useState(DEFAULT_CASE_SENSITIVE_COMPARISON);
  const [removal, setRemoval] = useState<DuplicateLinesRemoval>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={8}
        placeholder="Paste text with duplicate lines..."
        value={input}
        onValueChange={setInput}
      />
      <ToolSection label="Options">
        <div className="check-options">
          <CheckOption checked={caseSensitive} onCheckedChange={setCaseSensitive}>
            {" Case sensitive comparison"}
          </CheckOption>
        </div>
      </ToolSection>
      <PrimaryButton onClick={() => setRemoval(removeDuplicateLines(input, caseSensitive))}>Remove Duplicates</PrimaryButton>
      {removal !== undefined && (
        <TextResultSection
          text={removal.result}
          rows={8}
          summary={<ResultLine>{removedLinesText(removal.removedCount)}</ResultLine>}
        />
      )}
    </div>
  );
}
