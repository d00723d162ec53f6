import { useState } from "react";
import { ChoiceGroup, PrimaryButton, TextInputSection, TextResultSection, ToolSection } from "../../../frame/widgets";
import { CASE_STYLES, DEFAULT_CASE_STYLE, convertCase, type CaseStyle } from "./caseConverter";

export default function CaseConverter() {
  const [input, setInput] = useState("");
  const [style, setStyle] = useState<CaseStyle>(DEFAULT_CASE_STYLE);
  const [result, setResult] = useState<string>();

  return (
    <div className="text-tool">
      <TextInputSection label="Input" rows={5} placeholder="Paste text..." value={input} onValueChange={setInput} />
      <ToolSection label="Case">
        <ChoiceGroup label="Case" options={CASE_STYLES} value={style} onValueChange={setStyle} />
      </ToolSection>
      <PrimaryButton onClick={() => setResult(convertCase(input, style))}>Convert</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={5} />}
    </div>
  );
}
