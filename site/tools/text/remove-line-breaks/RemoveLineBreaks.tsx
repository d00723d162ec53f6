import { useState } from "react";
import { ToolSection } from "../../../frame/widgets";
import { ButtonTextTool } from "../ButtonTextTool";
import { LabelledChoices } from "../LabelledChoices";
import { DEFAULT_JOIN_WITH, JOIN_WITH_OPTIONS, removeLineBreaks, type JoinWith } from "./removeLineBreaks";

export default function RemoveLineBreaks() {
  const [joinWith, setJoinWith] = useState<JoinWith>(DEFAULT_JOIN_WITH);

  return (
    <ButtonTextTool
      inputRows={6}
      placeholder="Paste multi-line text..."
      options={
        <ToolSection label="Options">
          <LabelledChoices label="Join with" options={JOIN_WITH_OPTIONS} value={joinWith} onValueChange={setJoinWith} />
        </ToolSection>
      }
      actionLabel="Join Lines"
      run={(input) => ({ text: removeLineBreaks(input, joinWith) })}
      resultRows={4}
    />
  );
}
