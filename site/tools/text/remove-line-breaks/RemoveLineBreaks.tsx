import { useState } from "react";
import { PrimaryButton, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import { DEFAULT_JOIN_WITH, JOIN_WITH_OPTIONS, removeLineBreaks, type JoinWith } from "./removeLineBreaks";

export default function RemoveLineBreaks() {
  const [input, setInput] = useState("");
  const [joinWith, setJoinWith] = useState<JoinWith>(DEFAULT_JOIN_WITH);
  const [result, setResult] = useState<string>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={6}
        placeholder="Paste multi-line text..."
        value={input}
        onValueChange={setInput}
      />
      <ToolSection label="Options">
        <LabelledChoices label="Join with" options={JOIN_WITH_OPTIONS} value={joinWith} onValueChange={setJoinWith} />
      </ToolSection>
      <PrimaryButton onClick={() => setResult(removeLineBreaks(input, joinWith))}>Join Lines</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={4} />}
    </div>
  );
}
