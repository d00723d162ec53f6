import { useMemo, useState } from "react";
import { ChoiceGroup, TextInputSection, TextResultSection, ToolSection, useLiveInput } from "../../../frame/widgets";
import { DEFAULT_REVERSE_MODE, REVERSE_MODES, reverseText, type ReverseMode } from "./backwardsTextGenerator";

export default function BackwardsTextGenerator() {
  const [input, setInput] = useState("");
  const [mode, setMode] = useState<ReverseMode>(DEFAULT_REVERSE_MODE);
  const liveInput = useLiveInput(input);
  const result = useMemo(() => reverseText(liveInput, mode), [liveInput, mode]);

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input Text"
        rows={6}
        placeholder="Type or paste your text here..."
        value={input}
        onValueChange={setInput}
      />
      <ToolSection label="Reverse Mode">
        <ChoiceGroup label="Reverse Mode" options={REVERSE_MODES} value={mode} onValueChange={setMode} />
      </ToolSection>
      {result !== "" && <TextResultSection text={result} rows={6} />}
    </div>
  );
}
