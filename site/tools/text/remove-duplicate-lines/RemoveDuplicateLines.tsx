import { useState } from "react";
import { CheckOption, ResultLine, ToolSection } from "../../../frame/widgets";
import { ButtonTextTool } from "../ButtonTextTool";
import { DEFAULT_CASE_SENSITIVE_COMPARISON, removeDuplicateLines, removedLinesText } from "./removeDuplicateLines";

export default function RemoveDuplicateLines() {
  const [caseSensitive, setCaseSensitive] = useState(DEFAULT_CASE_SENSITIVE_COMPARISON);

  return (
    <ButtonTextTool
      inputRows={8}
      placeholder="Paste text with duplicate lines..."
      options={
        <ToolSection label="Options">
          <div className="check-options">
            <CheckOption checked={caseSensitive} onCheckedChange={setCaseSensitive}>
              {" Case sensitive comparison"}
            </CheckOption>
          </div>
        </ToolSection>
      }
      actionLabel="Remove Duplicates"
      run={(input) => {
        const removal = removeDuplicateLines(input, caseSensitive);
        return { text: removal.result, summary: <ResultLine>{removedLinesText(removal.removedCount)}</ResultLine> };
      }}
      resultRows={8}
    />
  );
}
